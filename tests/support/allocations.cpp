#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Only differences count. It starts at one because, when all thread-local data is zero and happens to end on a page
// boundary, mold 1.10 links a program that cannot be loaded.
thread_local int allocations = 1;

// Allocations to go before one fails; below zero, none does.
std::atomic<std::int64_t> allocationsToFailure = -1;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operator new, with its checks, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::int64_t HeapBytesInUse() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

bool CanFailAllocations() {
    return false;
}

#else

std::int64_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

bool CanFailAllocations() {
    return true;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (allocationsToFailure.load(std::memory_order_relaxed) >= 0 &&
        allocationsToFailure.fetch_sub(1, std::memory_order_relaxed) == 0) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

int CountAllocations(const std::function<void()>& action) {
    const int before = allocations;
    action();
    return allocations - before;
}

void FailAllocationAfter(std::int64_t count) {
    allocationsToFailure.store(count, std::memory_order_relaxed);
}

std::int64_t AllocationsBeforeFailure() {
    return allocationsToFailure.load(std::memory_order_relaxed);
}
