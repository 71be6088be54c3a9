#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/renderer.h"

namespace engine {

struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  Color startColor{1, 1, 1, 1};

  // 0 when born, 1 when it dies.
  float age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1; }
};

// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  FG_RECORD(ParticleBurst)
  float time = 0;
  int count = 10;
};

// Emits camera-facing square particles from the object's position into a cone around its
// forward, moves them in world space under gravity (scaled by gravityModifier) and fades their
// colour from the start colour times colorOverLifetimeStart to colorOverLifetimeEnd. Simulated
// in Update with the scaled frame time, headless too. Its spread is drawn from a stream of its
// own, not the world's: how an effect looks must never shift what the world's stream decides.
class ParticleSystem final : public Renderer {
  FG_REFLECTED(ParticleSystem, Renderer)

 public:
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0;
  float rateOverTime = 10;  // particles a second while playing
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25;  // degrees off forward
  Color colorOverLifetimeStart{1, 1, 1, 1};
  Color colorOverLifetimeEnd{1, 1, 1, 1};
  int maxParticles = 1000;

  void Play();
  // Emission stops; live particles finish their lives, unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits at once, playing or not.
  void Emit(int count);
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  const std::vector<Particle>& GetParticles() const { return particles_; }
  // Replaces the live particles (at most maxParticles are kept).
  void SetParticles(std::vector<Particle> particles);
  Color CurrentColor(const Particle& particle) const;

  Bounds bounds() const override;
  void AppendGeometry(const Vector3& viewer, const Vector3& viewerUp, DynamicGeometry& out) const;

  void Awake() override;
  void Update() override;

 private:
  void Spawn();

  Random spread_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float emissionDebt_ = 0;
};

}  // namespace engine
