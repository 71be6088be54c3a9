/*
 * Dents a mesh where something hits it. Awake finds the components, OnEnable takes the vertices as
 * the undented reference, and each contact of a collision goes to AddDepresion, which moves nearby
 * vertices and passes the result to the mesh and its collider. meshVerticies_ carries the dents
 * from hit to hit.
 */
#include "game/softbody/deformation_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DeformationObject) {
  type.Field("maxDeform", &DeformationObject::maxDeform)
      .Field("damageFalloff", &DeformationObject::damageFalloff)
      .Field("_deformRadius", &DeformationObject::_deformRadius)
      .Field("_damageMultiplay", &DeformationObject::_damageMultiplay);
}

void DeformationObject::Awake() {
  filter_ = gameObject().GetComponent<engine::MeshFilter>();
  coll_ = gameObject().GetComponent<engine::MeshCollider>();
}

void DeformationObject::OnEnable() {
  // Enabling again keeps the dents and the first reference shape.
  if (mesh_ != nullptr) return;
  if (!filter_ || (mesh_ = filter_->mesh()) == nullptr) {
    engine::Log::Warning("DeformationObject on '{}': no mesh to dent", gameObject().name());
    return;
  }
  startingVerticies_ = mesh_->vertices();
  meshVerticies_ = startingVerticies_;
}

void DeformationObject::OnCollisionEnter(const engine::Collision& collision) {
  for (const engine::ContactPoint& contact : collision.contacts)
    AddDepresion(contact.point, _deformRadius, _damageMultiplay, contact.normal);
}

void DeformationObject::AddDepresion(const engine::Vector3& worldPoint, float radius,
                                     float damageMultiply, std::optional<engine::Vector3> inward) {
  // The negated test refuses a NaN radius too.
  if (mesh_ == nullptr || !(radius > 0)) return;
  const engine::Vector3 local = transform().InverseTransformPoint(worldPoint);
  // Without a direction, vertices are pushed from the hit point towards the object's local origin.
  const engine::Vector3 push =
      inward ? engine::Normalized(transform().InverseTransformDirection(*inward))
             : -engine::Normalized(local);
  for (std::size_t i = 0; i < meshVerticies_.size(); ++i) {
    engine::Vector3& vertex = meshVerticies_[i];
    const float distance = engine::Distance(vertex, local);
    const float moved = engine::Distance(startingVerticies_[i], vertex);
    if (distance >= radius || moved >= maxDeform) continue;
    const float falloff = 1 - (distance / radius) * damageFalloff;
    // With maxDeform 0.4, radius 2, damageFalloff 1 and multiplier 1, a vertex 1 away gets falloff
    // 0.5 and depth 0.2; if it has moved 0.3 already, the cap leaves 0.1. The check above keeps
    // that cap positive, as std::clamp needs an upper bound not below the lower.
    const float depth = std::clamp(falloff * maxDeform * damageMultiply, 0.f, maxDeform - moved);
    vertex += push * depth;
  }
  mesh_->set_vertices(meshVerticies_);
  mesh_->RecalculateBounds();
  if (coll_) coll_->set_vertices(meshVerticies_);
}

}  // namespace flockguard
