#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"

namespace engine {
class Renderer;
class Template;
}  // namespace engine

namespace flockguard {

// A mine of a mines field: armed once its field is placed, it blows up under a hostile unit.
// Player units walk over it safely.
class Mine final : public engine::Behaviour {
  FG_REFLECTED(Mine, engine::Behaviour)

 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // White when it could be placed here, red when not.
  void SetActivateVisual(bool active);

  std::shared_ptr<engine::Template> explosionEffect;
  engine::CollisionMask explosionLayer;
  float explosionRadius = 1;
  float explosionForce = 15;
  engine::Ref<engine::Renderer> render;
  bool activate = false;
};

}  // namespace flockguard
