#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made by the process so far (operator new is counted in AllocCounter.cpp).
uint64_t AllocationCount();

}  // namespace bench
