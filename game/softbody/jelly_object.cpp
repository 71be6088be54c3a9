/*
 * Runs a damped spring for each mesh vertex and writes the result back to the mesh each frame.
 * OnEnable copies the mesh's vertices once as the rest shape, collisions change only velocities,
 * and Update turns these into positions. `mesh_` doubles as the ready flag: while it is null,
 * Update and OnCollisionEnter do nothing.
 */
#include "game/softbody/jelly_object.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(JellyObject) {
  type.Field("bounceSpeed", &JellyObject::bounceSpeed)
      .Field("fallForce", &JellyObject::fallForce)
      .Field("stiffness", &JellyObject::stiffness);
}

void JellyObject::Awake() {
  meshFilter_ = gameObject().GetComponent<engine::MeshFilter>();
}

void JellyObject::OnEnable() {
  // A later enable keeps the first rest shape; copying again could take a wobbling shape as the
  // rest.
  if (mesh_ != nullptr) return;
  // A failure leaves `mesh_` null, so the next enable tries again.
  if (!meshFilter_ || (mesh_ = meshFilter_->mesh()) == nullptr) {
    engine::Log::Warning("JellyObject on '{}': no mesh to wobble", gameObject().name());
    return;
  }
  currentMeshVertices_ = mesh_->vertices();
  jellyVertices_.reserve(currentMeshVertices_.size());
  for (std::size_t i = 0; i < currentMeshVertices_.size(); ++i)
    jellyVertices_.emplace_back(static_cast<int>(i), currentMeshVertices_[i]);
}

void JellyObject::Update() {
  if (mesh_ == nullptr) return;
  const float dt = engine::Time::deltaTime();
  for (JellyVertex& vertex : jellyVertices_) {
    // Velocity changes before position, so this frame's step already uses the new pull.
    vertex.UpdateVelocity(bounceSpeed, dt);
    // Damping: with stiffness 5 and a 0.02 s frame, 1 - 0.1 keeps 90% of the velocity.
    vertex.currentVelocity *= 1 - stiffness * dt;
    vertex.currentVertexPosition += vertex.currentVelocity * dt;
    currentMeshVertices_[static_cast<std::size_t>(vertex.vertexIndex)] =
        vertex.currentVertexPosition;
  }
  mesh_->set_vertices(currentMeshVertices_);
  mesh_->RecalculateBounds();
  mesh_->RecalculateNormals();
  mesh_->RecalculateTangents();
}

void JellyObject::OnCollisionEnter(const engine::Collision& collision) {
  if (mesh_ == nullptr) return;
  const float dt = engine::Time::deltaTime();
  for (const engine::ContactPoint& contact : collision.contacts) {
    // The normal points into the jelly: the pressure comes from just outside it, on the side of
    // the hit, wherever the level stands.
    const engine::Vector3 pressurePoint = contact.point - contact.normal * kPressureOffset;
    for (JellyVertex& vertex : jellyVertices_)
      vertex.ApplyPressureToVertex(transform(), pressurePoint, fallForce, dt);
  }
}

}  // namespace flockguard
