// The real clock, which every other test replaces.

#include <gtest/gtest.h>
#include <platform/Environment.h>

#include <chrono>

namespace engine {
namespace {

TEST(RealClock, CountsSeconds) {
    const auto steadySeconds = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    const double before = steadySeconds();
    const double now = Environment().now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, steadySeconds());
}

}  // namespace
}  // namespace engine
