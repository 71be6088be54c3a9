#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/collision_mask.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace flockguard {

// The laser gun's beam: a line from the fire point along its forward that grows to whatever it
// meets (or to maxLength) over growSeconds, with sparks where it lands. Switched on by
// EnableLaser or by activating its object; deactivating the object hides it.
class LaserBeam final : public engine::Behaviour {
  FG_REFLECTED(LaserBeam, engine::Behaviour)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Shows the beam and starts it growing; a beam already shown goes on as it is.
  void EnableLaser();

  // 0 when just switched on, 1 once the beam reaches its end.
  float Grown() const;

  engine::Ref<engine::Transform> firePoint;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::ParticleSystem> spark;
  engine::CollisionMask hitLayers;
  float maxLength = 300;
  float growSeconds = 0.15f;

 private:
  // World points, written in the line's own space.
  void PlaceLine(const engine::Vector3& from, const engine::Vector3& to);

  float shownSeconds_ = 0;
};

}  // namespace flockguard
