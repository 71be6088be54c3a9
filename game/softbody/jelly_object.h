#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "game/softbody/jelly_vertex.h"

namespace flockguard {

// A mesh that wobbles where it is hit and springs back to its shape. Meant for low-polygon
// meshes: every vertex moves every frame. Designers keep `stiffness` × frame time below 1, or
// the wobble grows instead of dying away.
class JellyObject final : public engine::Behaviour {
  FG_REFLECTED(JellyObject, engine::Behaviour)

 public:
  // How far out of the jelly, along the contact, the pressure is applied.
  static constexpr float kPressureOffset = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  const std::vector<JellyVertex>& jellyVertices() const { return jellyVertices_; }

  float bounceSpeed = 0;
  float fallForce = 0;
  float stiffness = 0;

 private:
  engine::Ref<engine::MeshFilter> meshFilter_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<JellyVertex> jellyVertices_;
  std::vector<engine::Vector3> currentMeshVertices_;
};

}  // namespace flockguard
