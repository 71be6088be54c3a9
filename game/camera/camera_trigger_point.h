#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace flockguard {

class CameraPoint;

// The trigger volume that sends the camera to its station. The first unit of any kind that
// enters uses it up; only a unit allowed to fire it moves the camera.
class CameraTriggerPoint final : public engine::Behaviour {
  FG_REFLECTED(CameraTriggerPoint, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  CameraPoint* Point() const { return point_.get(); }
  void SetPoint(CameraPoint* station) { point_ = station; }

  bool isPlayerCollider = false;  // only player units may fire it

 private:
  engine::Ref<engine::Collider> trigger_;
  engine::Ref<CameraPoint> point_;
};

}  // namespace flockguard
