#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace engine {

// A step a scene adds to the virtual camera on the same object: while enabled, it may change
// where the body stage put the camera, before the noise is laid on.
class VirtualCameraExtension : public Behaviour {
  FG_REFLECTED(VirtualCameraExtension, Behaviour)

 public:
  virtual void AfterBody(Vector3& position) = 0;

 protected:
  VirtualCameraExtension() = default;
};

}  // namespace engine
