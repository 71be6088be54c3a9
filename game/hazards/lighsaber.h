#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Mesh;
}

namespace flockguard {

// The cutting blade: draws a trail of its last frames of movement, and cuts a sliceable object
// it has passed through along the plane it swept, pushing the second piece away.
class Lighsaber final : public engine::Behaviour {
  FG_REFLECTED(Lighsaber, engine::Behaviour)

 public:
  // Trail vertices written per frame: the swept quad, both windings.
  static constexpr int NUM_VERTICES = 12;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  const std::shared_ptr<engine::Mesh>& trailMesh() const { return mesh_; }

  engine::Ref<engine::GameObject> tip;
  engine::Ref<engine::GameObject> base;
  engine::Ref<engine::GameObject> meshParent;
  int trailFrameLength = 3;
  float forceAppliedToCut = 3;

 private:
  engine::Vector3 TipPosition() const;
  engine::Vector3 BasePosition() const;

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> vertices_;
  std::vector<int> triangles_;
  std::size_t frameCount_ = 0;
  engine::Vector3 previousTipPosition_{0, 0, 0};
  engine::Vector3 previousBasePosition_{0, 0, 0};
  engine::Vector3 triggerEnterTipPosition_{0, 0, 0};
  engine::Vector3 triggerEnterBasePosition_{0, 0, 0};
  engine::Vector3 triggerExitTipPosition_{0, 0, 0};
};

}  // namespace flockguard
