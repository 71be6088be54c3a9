#pragma once

#include <cstdint>

namespace flockguard::soak {

// This process's resident set size in bytes, read from /proc/self/statm; 0 where it cannot be
// read.
std::uint64_t ResidentBytes();

}  // namespace flockguard::soak
