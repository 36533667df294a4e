// Counts what this program takes from the heap with `new`, in the suites that link this in.
#pragma once

#include <cstddef>

namespace vantoria::testing {

/// On the calling thread, since it started.
std::size_t allocationsSoFar();

/// By every thread, and not yet given back.
std::size_t heapBytesHeld();

}  // namespace vantoria::testing
