#pragma once

#include <cstdint>

#include "engine/reflect/enum_table.h"

namespace engine {

// Force: mass × distance / time², over the step. Acceleration: the same, ignoring mass.
// Impulse: mass × distance / time, at once. VelocityChange: the same, ignoring mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
FG_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// Axes of a body the solver may not move, as bits.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) |
                                           static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) != 0;
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bits)) ==
         static_cast<std::uint32_t>(bits);
}

}  // namespace engine
