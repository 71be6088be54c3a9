#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace flockguard {

// Currency counts are 32-bit; a sum or a difference that leaves that range stops at its end
// instead of wrapping round to a count of the other sign.
inline int ClampToCount(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

inline int AddCounts(int a, int b) {
  return ClampToCount(std::int64_t{a} + b);
}

inline int SubtractCounts(int a, int b) {
  return ClampToCount(std::int64_t{a} - b);
}

}  // namespace flockguard
