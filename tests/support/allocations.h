// Counts allocations, for code that must make none.
#pragma once

#include <cstdint>
#include <functional>

// Those that the calling thread makes while the action runs.
int CountAllocations(const std::function<void()>& action);

// By all threads and all libraries.
std::int64_t HeapBytesInUse();
