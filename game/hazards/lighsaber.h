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

  const std::shared_ptr<engine::Mesh>& trailMesh() const { return _mesh; }

  engine::Ref<engine::GameObject> _tip;
  engine::Ref<engine::GameObject> _base;
  engine::Ref<engine::GameObject> _meshParent;
  int _trailFrameLength = 3;
  float _forceAppliedToCut = 3;

 private:
  engine::Vector3 TipPosition() const;
  engine::Vector3 BasePosition() const;

  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vector3> _vertices;
  std::vector<int> _triangles;
  std::size_t _frameCount = 0;
  engine::Vector3 _previousTipPosition{0, 0, 0};
  engine::Vector3 _previousBasePosition{0, 0, 0};
  engine::Vector3 _triggerEnterTipPosition{0, 0, 0};
  engine::Vector3 _triggerEnterBasePosition{0, 0, 0};
  engine::Vector3 _triggerExitTipPosition{0, 0, 0};
};

}  // namespace flockguard
