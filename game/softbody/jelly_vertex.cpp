/*
 * Changes only a vertex's velocity, by a spring pull to the rest position or a push from a point;
 * the caller moves the position.
 */
#include "game/softbody/jelly_vertex.h"

#include "engine/math/vector.h"

namespace flockguard {

void JellyVertex::UpdateVelocity(float bounceSpeed, float dt) {
  currentVelocity -= (currentVertexPosition - initialVertexPosition) * bounceSpeed * dt;
}

void JellyVertex::ApplyPressureToVertex(const engine::Transform& objectTransform,
                                        const engine::Vector3& worldPoint, float pressure,
                                        float dt) {
  const engine::Vector3 local = objectTransform.InverseTransformPoint(worldPoint);
  const engine::Vector3 away = currentVertexPosition - local;
  const float distance2 = engine::Dot(away, away);
  // Falls off with squared distance: pressure 10 gives 5 at distance 1 and 2 at distance 2, before
  // `dt`.
  currentVelocity += engine::Normalized(away) * (pressure / (1 + distance2)) * dt;
}

}  // namespace flockguard
