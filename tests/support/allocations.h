// Counts allocations, for code that must make none, and fails one, for code that must survive running out of memory.
#pragma once

#include <cstdint>
#include <functional>

// Those that the calling thread makes while the action runs.
int CountAllocations(const std::function<void()>& action);

// By all threads and all libraries.
std::int64_t HeapBytesInUse();

// Whether this build can fail an allocation: the sanitizers keep their own allocator.
bool CanFailAllocations();

// The allocation after `count` more, on any thread, throws std::bad_alloc; later ones succeed again. -1 disarms it.
void FailAllocationAfter(std::int64_t count);
// How many are still to go before that one: below zero once it has failed, or when disarmed.
std::int64_t AllocationsBeforeFailure();
