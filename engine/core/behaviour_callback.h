#pragma once

#include <cstdint>

namespace engine {

// The callbacks of a behaviour that come many times a frame, which its type may leave out.
enum class BehaviourCallback : std::uint16_t {
  Update = 1 << 0,
  LateUpdate = 1 << 1,
  FixedUpdate = 1 << 2,
  TriggerEnter = 1 << 3,
  TriggerStay = 1 << 4,
  TriggerExit = 1 << 5,
  CollisionEnter = 1 << 6,
  CollisionStay = 1 << 7,
  CollisionExit = 1 << 8,
};

}  // namespace engine
