#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "game/camera_rig/bound.h"
#include "game/camera_rig/z_offset_mode.h"

namespace flockguard {

// Which part of the ground plane y = 0 the camera shows: every frame it projects the screen's
// corners, and those of the band from the bottom to `offset` of the screen's height, onto the
// ground, and it answers whether a position lies in that band, seen from above.
class ScreenBound final : public engine::Behaviour {
  FG_REFLECTED(ScreenBound, engine::Behaviour)

 public:
  engine::Ref<engine::Camera> mainCamera;
  float offset = 0.85f;  // share of the screen's height that tops the band
  ZOffsetMode cameraZOffsetMode = ZOffsetMode::MinusPos;
  float cameraZOffsetValue = 0;

  // The last bound, computed now if there is none yet. Throws without an instance.
  static const Bound& GetBound();
  // Throws without an instance.
  static void RecalculateBound();
  // Whether (pos.x, pos.z) lies in the band; its edges count as inside.
  static bool IsContainTopDown(const engine::Vector3& pos);

  void Awake() override;
  void Update() override;

 private:
  static ScreenBound& InstanceOrThrow(const char* message);
  Bound Compute() const;
  engine::Vector3 Project(const engine::Camera& camera, float x, float y) const;

  static inline engine::Ref<ScreenBound> instance_;
  std::optional<Bound> bound_;
};

}  // namespace flockguard
