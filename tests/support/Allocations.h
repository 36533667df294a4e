// Counts what this program takes from the heap with `new`.
#pragma once

#include <cstddef>

namespace vantoria::testing {

/// On the calling thread, since it started.
std::size_t allocationsSoFar();

}  // namespace vantoria::testing
