// Counts allocations, for code that must make none.
#pragma once

#include <functional>

// Those that the calling thread makes while the action runs.
int CountAllocations(const std::function<void()>& action);
