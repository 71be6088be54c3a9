/*
 * Each late update casts a ray from the fire point, scales the distance by how long the beam has
 * been shown and writes both ends into the line renderer. OnEnable resets shownSeconds_, the one
 * clock that length and sparks depend on, so the growth restarts when the object is activated.
 * Without a fire point the beam starts at this object's own transform, and an unset line or spark
 * is passed over.
 */
#include "game/abilities/laser_beam.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace flockguard {

FG_DEFINE_TYPE(LaserBeam) {
  type.Field("firePoint", &LaserBeam::firePoint)
      .Field("line", &LaserBeam::line)
      .Field("spark", &LaserBeam::spark)
      .Field("hitLayers", &LaserBeam::hitLayers)
      .Field("maxLength", &LaserBeam::maxLength)
      .Field("growSeconds", &LaserBeam::growSeconds)
      .Method("EnableLaser", &LaserBeam::EnableLaser);
}

void LaserBeam::OnEnable() {
  shownSeconds_ = 0;
  // Until its first update the beam is a point at the gun, not the last shot's line.
  const engine::Vector3 origin = (firePoint ? *firePoint : transform()).position();
  PlaceLine(origin, origin);
}

void LaserBeam::OnDisable() {
  // Sparks of an old shot must not greet the next one.
  if (engine::ParticleSystem* sparks = spark.get()) sparks->Stop(true);
}

void LaserBeam::EnableLaser() {
  // An object that is already active is left alone, so a repeated call does not reset
  // shownSeconds_ through OnEnable.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (engine::LineRenderer* strip = line.get()) strip->set_enabled(true);
}

float LaserBeam::Grown() const {
  // Growth is linear: with growSeconds 0.15, a beam shown for 0.075 s gives 0.5, and from 0.15 s
  // on it gives 1. A zero or negative growSeconds skips the division and counts as fully grown.
  return growSeconds > 0 ? std::min(1.0f, shownSeconds_ / growSeconds) : 1.0f;
}

void LaserBeam::LateUpdate() {
  shownSeconds_ += engine::Time::deltaTime();
  const engine::Transform& from = firePoint ? *firePoint : transform();
  const engine::Vector3 origin = from.position();
  const engine::Vector3 direction = from.forward();

  engine::RaycastHit landing;
  // The world is tested first, so without a current one no ray is cast and the beam runs towards
  // maxLength.
  const bool lands =
      engine::PhysicsWorld::HasCurrent() &&
      engine::Physics::Raycast(origin, direction, &landing, maxLength, hitLayers.value);
  // A wall 20 away at half growth gives a length of 10; with nothing hit and maxLength 300 it
  // gives 150.
  const float length = (lands ? landing.distance : maxLength) * Grown();
  const engine::Vector3 end = origin + direction * length;

  PlaceLine(origin, end);

  engine::ParticleSystem* sparks = spark.get();
  if (sparks == nullptr) return;
  // Sparks wait for the full length, or they would fly at the target before the line got there.
  if (lands && Grown() >= 1) {
    sparks->transform().SetPositionAndRotation(landing.point, engine::LookRotation(landing.normal));
    sparks->Play();
  } else if (sparks->isPlaying()) {
    sparks->Stop();
  }
}

void LaserBeam::PlaceLine(const engine::Vector3& from, const engine::Vector3& to) {
  engine::LineRenderer* strip = line.get();
  if (strip == nullptr) return;
  if (strip->useWorldSpace) {
    strip->SetPositions({from, to});
  } else {
    const engine::Transform& space = strip->transform();
    strip->SetPositions({space.InverseTransformPoint(from), space.InverseTransformPoint(to)});
  }
}

}  // namespace flockguard
