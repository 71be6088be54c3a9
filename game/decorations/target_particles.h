#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace flockguard {

// Draws an effect's particles to a target as they age, so they reach it at the end of their life
// (coins flying to the counter). Each particle flies free for `_delay` seconds first.
class TargetParticles final : public engine::Behaviour {
  FG_REFLECTED(TargetParticles, engine::Behaviour)

 public:
  void Awake() override;
  void LateUpdate() override;

  void SetTarget(engine::Transform* target) { _target = target; }

  engine::Ref<engine::ParticleSystem> _effect;
  float _delay = 0.1f;
  engine::Ref<engine::Transform> _target;
  int _count = 0;

 private:
  std::vector<engine::Particle> particles_;
  bool shortLivedTold_ = false;
};

}  // namespace flockguard
