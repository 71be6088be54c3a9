/*
 * Simulates particles on the CPU and turns them into quads that face the viewer. Update passes the
 * frame time to Simulate, which moves and removes live particles first and then, while playing,
 * emits new ones through Emit and Spawn. Particles live in world space, so moving the object
 * changes only where later ones start. Stopping ends emission, but those already alive go on until
 * their lifetime runs out, unless they are cleared.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(ParticleBurst) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

FG_DEFINE_TYPE(ParticleSystem) {
  type.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
      .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear);
}

namespace {
constexpr float kGravity = -9.81f;
}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling Play while already playing does not restart the cycle.
  if (!playing_) {
    time_ = 0;
    emissionDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(seconds > 0)) return;
  // Age and move what lives.
  const Vector3 pull(0, kGravity * gravityModifier, 0);
  for (Particle& p : particles_) {
    p.remainingLifetime -= seconds;
    // Velocity changes before position, so the move already uses this step's gravity.
    p.velocity += pull * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (!playing_) return;

  // Emit for the time that passed: bursts whose time was crossed, then the steady rate.
  const float before = time_;
  time_ += seconds;
  for (const ParticleBurst& burst : bursts) {
    // The start of the interval is included and the end is not, so a burst lying exactly on a step
    // boundary fires in one step, not both.
    if (burst.time >= before && burst.time < time_) Emit(burst.count);
  }
  // Carries the fraction over to later steps: at 10 per second, a step of 0.25 s owes 2.5, emits 2
  // and keeps 0.5; the next emits 3.
  emissionDebt_ += rateOverTime * seconds;
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
  if (time_ >= duration) {
    if (looping) {
      // Keeps the overshoot, so 5.1 s in a 5 s cycle continues at 0.1 s. The lower limit stops a
      // zero duration from making the time NaN.
      time_ = std::fmod(time_, std::max(duration, 1e-3f));
      // Bursts at the start of the new cycle.
      for (const ParticleBurst& burst : bursts) {
        if (burst.time < time_) Emit(burst.count);
      }
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not postponed, as Simulate has already taken them off
  // the debt. A count of zero or less emits nothing.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i)
    Spawn();
}

void ParticleSystem::Spawn() {
  const float tilt = spread_.Range(0.0f, coneAngle);
  const float spin = spread_.Range(0.0f, 360.0f);
  // The right-hand rotation acts first: it tilts forward away from the axis, then the spin turns
  // that direction around the axis to fill the cone.
  const Quaternion spread = AngleAxis(spin, vec3::forward) * AngleAxis(tilt, vec3::right);
  Particle p;
  p.position = transform().position();
  p.velocity = transform().rotation() * (spread * vec3::forward) * startSpeed;
  p.startLifetime = p.remainingLifetime = startLifetime;
  p.startSize = startSize;
  p.startColor = startColor;
  particles_.push_back(p);
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  // A negative limit counts as zero, since casting it to size_t would give a huge number. Extra
  // particles are cut from the end.
  if (particles.size() > static_cast<std::size_t>(std::max(maxParticles, 0)))
    particles.resize(static_cast<std::size_t>(std::max(maxParticles, 0)));
  particles_ = std::move(particles);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  return particle.startColor *
         LerpUnclamped(colorOverLifetimeStart, colorOverLifetimeEnd, particle.age01());
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Bounds(transform().position(), Vector3(0));
  Bounds box(particles_.front().position, Vector3(0));
  float largest = 0;
  for (const Particle& p : particles_) {
    box.Encapsulate(p.position);
    largest = std::max(largest, p.startSize);
  }
  // Positions are quad centres, so the box grows by the largest size to allow for the quads around
  // them.
  box.Expand(largest);
  return box;
}

void ParticleSystem::AppendGeometry(const Vector3& viewer, const Vector3& viewerUp,
                                    DynamicGeometry& out) const {
  for (const Particle& p : particles_) {
    const Vector3 toViewer = Normalized(viewer - p.position);
    // Both axes are half the size long, so a particle of size 2 reaches 1 unit each way from its
    // centre.
    const Vector3 right = Normalized(Cross(viewerUp, toViewer)) * (p.startSize * 0.5f);
    const Vector3 up = Normalized(Cross(toViewer, right)) * (p.startSize * 0.5f);
    const Color c = CurrentColor(p);
    out.AddQuad({p.position - right - up, {0, 0}, c}, {p.position - right + up, {0, 1}, c},
                {p.position + right + up, {1, 1}, c}, {p.position + right - up, {1, 0}, c});
  }
}

}  // namespace engine
