/*
 * Replaces the global operator new to count each thread's calls; a caller subtracts two readings.
 */
#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t reef::bench::allocationCount() {
    return allocations;
}

// The array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
