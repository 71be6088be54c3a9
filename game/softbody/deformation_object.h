#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace flockguard {

// A mesh that keeps dents where it is hit (a crate under a smasher). No vertex goes further than
// `maxDeform` from where it started; a mesh collider beside it takes the dented shape.
class DeformationObject final : public engine::Behaviour {
  FG_REFLECTED(DeformationObject, engine::Behaviour)

 public:
  void Awake() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Dents the mesh around `worldPoint` within `radius`, pushing vertices along `inward` (a world
  // direction into the object), or towards the object's centre when none is given.
  void AddDepresion(const engine::Vector3& worldPoint, float radius, float damageMultiply,
                    std::optional<engine::Vector3> inward = std::nullopt);

  const std::vector<engine::Vector3>& meshVerticies() const { return meshVerticies_; }

  float maxDeform = 0.1f;
  float damageFalloff = 1;
  float _deformRadius = 1;
  float _damageMultiplay = 1;

 private:
  engine::Ref<engine::MeshFilter> filter_;
  engine::Ref<engine::MeshCollider> coll_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> startingVerticies_;
  std::vector<engine::Vector3> meshVerticies_;
};

}  // namespace flockguard
