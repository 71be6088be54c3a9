#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "game/camera_rig/camera_state.h"

namespace flockguard {

// Steps the rig through its list of states and blends from one to the next: the smoothing and
// the offset follow a smoothstep of the elapsed share of the new state's transition time while
// the main camera's field of view tweens there. A change does not stop one still running: both
// write until each ends, and the values stay those of the last update.
class CameraStateSwitcher final : public engine::Behaviour {
  FG_REFLECTED(CameraStateSwitcher, engine::Behaviour)

 public:
  std::vector<std::shared_ptr<CameraState>> states;

  CameraState* State() const { return state_.get(); }
  float SmoothSpeed() const { return smoothSpeed_; }
  const engine::Vector3& SmoothedOffset() const { return smoothedOffset_; }
  bool IsFreezed() const { return isFreezed_; }

  void UpdateState(float delta);
  void SetNextState();
  void SetPreviousState();
  void SetFirstState();
  // Puts the switcher's object back where it stood at start; the state and blend stay.
  void ResetStates();
  void Freeze() { isFreezed_ = true; }
  void Unfreeze() { isFreezed_ = false; }

  void Start() override;

 private:
  struct Blend {
    double startTime;
    float initialSpeed;
    engine::Vector3 initialOffset;
    std::shared_ptr<CameraState> target;
  };
  void TryChangeState(const std::shared_ptr<CameraState>& state);
  void ApplyBlend(const Blend& blend);
  std::ptrdiff_t IndexOfCurrent() const;

  std::shared_ptr<CameraState> state_;
  float smoothSpeed_ = 0;
  engine::Vector3 smoothedOffset_{0, 0, 0};
  engine::Vector3 initialPosition_{0, 0, 0};
  engine::Quaternion initialRotation_{1, 0, 0, 0};
  bool isFreezed_ = false;
};

}  // namespace flockguard
