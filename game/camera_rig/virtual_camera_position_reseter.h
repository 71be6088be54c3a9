#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/virtual_camera.h"

namespace flockguard {

// Puts the virtual camera on its object back over where it stood at start, at the height it
// has now, and turned as it was.
class VirtualCameraPositionReseter final : public engine::Behaviour {
  FG_REFLECTED(VirtualCameraPositionReseter, engine::Behaviour)

 public:
  void ResetPosition();

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::VirtualCamera> camera_;
  engine::Vector3 startPos_{0, 0, 0};
  engine::Quaternion startRotation_{1, 0, 0, 0};
};

}  // namespace flockguard
