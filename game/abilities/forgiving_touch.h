#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace flockguard {

// What a press meant when its ray missed: on a phone a far hunter is a few pixels wide, so the
// finger gets the wanted collider nearest to it on the screen, within a radius.
class ForgivingTouch {
 public:
  using Wanted = std::function<bool(const engine::Collider&)>;

  // `referenceRadius` in pixels of the 1080 x 1920 reference screen, as pixels of this screen.
  static float ScreenRadius(float referenceRadius);

  // The collider on `layers` for which `wanted` holds whose box, seen through `camera`, comes
  // nearest to `screenPoint`, no farther than `screenRadius` pixels; the hit's point is the
  // box's centre. No collider in the hit when there is none. `groundLayers` tell where the
  // pointer meets the level, around which the colliders are looked for.
  engine::RaycastHit Find(const engine::Camera& camera, engine::Vector2 screenPoint,
                          float screenRadius, std::uint32_t layers, std::uint32_t groundLayers,
                          const Wanted& wanted);

  // Pixels from `screenPoint` to the screen rectangle that `collider`'s box covers; a negative
  // value when the box is (partly) behind the camera.
  static float ScreenDistance(const engine::Camera& camera, engine::Vector2 screenPoint,
                              const engine::Collider& collider);

 private:
  std::vector<engine::Collider*> nearby_;  // reused by every search
};

}  // namespace flockguard
