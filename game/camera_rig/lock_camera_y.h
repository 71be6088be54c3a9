#pragma once

#include "engine/render/virtual_camera_extension.h"

namespace flockguard {

// Holds the virtual camera at one height whatever its target does.
class LockCameraY final : public engine::VirtualCameraExtension {
  FG_REFLECTED(LockCameraY, engine::VirtualCameraExtension)

 public:
  float yPosition = 10;

  void AfterBody(engine::Vector3& position) override { position.y = yPosition; }
};

}  // namespace flockguard
