// Timing and reporting. Machines are noisy, so every figure is a ratio of two things measured in one run.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace vantoria::bench {

class Stopwatch {
public:
    /// Milliseconds since it was made or last read.
    double lap() {
        const auto last = start;
        start = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(start - last).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

double millisecondsOf(const auto& work) {
    Stopwatch watch;
    work();
    return watch.lap();
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

struct Comparison {
    double ours;
    double yardstick;
};

/// Takes the two measurements in turns, so that both meet the same noise, and gives their medians.
Comparison inTurns(int rounds, const auto& ours, const auto& yardstick) {
    std::vector<double> ourSamples;
    std::vector<double> theirSamples;
    for (int round = 0; round < rounds; ++round) {
        ourSamples.push_back(ours());
        theirSamples.push_back(yardstick());
    }
    return {median(ourSamples), median(theirSamples)};
}

/// "VmRSS" is the process's memory now and "VmHWM" its peak.
inline double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// A failure once any figure has missed its limit.
inline int exitCode = EXIT_SUCCESS;

inline void report(const std::string& what, Comparison result, const char* unit, double limit) {
    const double ratio = result.ours / result.yardstick;
    const bool met = ratio <= limit;
    std::printf("%-58s %6.2f  (at most %5.2f) %-4s  %8.2f / %7.2f %s\n", what.c_str(), ratio, limit,
                met ? "ok" : "MISS", result.ours, result.yardstick, unit);
    std::fflush(stdout);
    if (!met) exitCode = EXIT_FAILURE;
}

}  // namespace vantoria::bench
