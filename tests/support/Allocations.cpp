/*
 * Replaces the global new and delete of the whole program to count calls and bytes. Taking and
 * giving back both measure a block by malloc_usable_size, so the total balances without the
 * requested size being stored.
 */
#include "support/Allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
// Atomic and shared, because a block may be released on another thread than took it.
std::atomic<std::size_t> bytesHeld = 0;

void* allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory below.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) std::abort();
    bytesHeld += malloc_usable_size(block);
    return block;
}

void release(void* block) {
    // Must be asked before free.
    if (block) bytesHeld -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

std::size_t vantoria::testing::allocationsSoFar() {
    return allocations;
}

std::size_t vantoria::testing::heapBytesHeld() {
    return bytesHeld;
}

// Every form is replaced, because a sanitizer brings its own for those that are not.
// clang-format off
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { release(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { release(block); }
// clang-format on
