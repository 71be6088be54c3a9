/*
 * Draws an effect's particles to a target. Each late frame takes the particles, leaves those still
 * within the delay as they are, pulls the others closer and hands the set back. Without an effect
 * the component switches itself off in Awake.
 */
#include "game/decorations/target_particles.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TargetParticles) {
  type.Field("_effect", &TargetParticles::_effect)
      .Field("_delay", &TargetParticles::_delay)
      .Field("_target", &TargetParticles::_target)
      .Field("_count", &TargetParticles::_count);
}

void TargetParticles::Awake() {
  if (!_effect) set_enabled(false);
}

// After the effect's own Update has moved its particles.
void TargetParticles::LateUpdate() {
  if (!_effect || !_target || !_effect->isPlaying()) return;
  particles_ = _effect->GetParticles();
  const engine::Vector3 target = _target->position();
  for (engine::Particle& particle : particles_) {
    const float flying = particle.startLifetime - _delay;
    // A particle that lives no longer than the delay would be drawn from beyond the target.
    if (!(flying > 0)) {
      if (!shortLivedTold_) {
        engine::Log::Warning(
            "TargetParticles on '{}': _delay {} is not shorter than a particle's lifetime {}; "
            "such particles fly free",
            gameObject().name(), _delay, particle.startLifetime);
        shortLivedTold_ = true;
      }
      continue;
    }
    if (particle.startLifetime - particle.remainingLifetime <= _delay) continue;
    // k falls from 1 as the delay ends to 0 at the end of life. With lifetime 2 and delay 0.5,
    // flying is 1.5, so 0.75 left gives 0.5 and halves the remaining distance. The pull compounds,
    // as each frame starts from the position already moved.
    const float k = particle.remainingLifetime / flying;
    particle.position = target - (target - particle.position) * k;
  }
  _effect->SetParticles(particles_);
}

}  // namespace flockguard
