#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made so far by the program that links allocation_counter.cpp: every
// operator new and every block Bullet takes through its aligned allocator. The difference of two
// readings is what the code between them allocated.
std::uint64_t AllocationCount();
// Of those, the blocks Bullet took.
std::uint64_t BulletAllocationCount();

}  // namespace bench
