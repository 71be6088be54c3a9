#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/reflect/enum_table.h"
#include "engine/render/render_registry.h"

namespace engine {

// Skybox clears to the background colour, then draws the Skybox on the camera's object, if any.
enum class CameraClearFlags { SolidColor, Depth, Nothing, Skybox };
FG_ENUM(CameraClearFlags, SolidColor, Depth, Nothing, Skybox)

// Looks along its transform's +z. Screen points are in pixels from the bottom-left of the
// screen, viewport points from (0, 0) to (1, 1); the z of both is the distance in front of the
// camera along its forward axis. Cameras draw by ascending depth.
class Camera final : public Behaviour {
  FG_REFLECTED(Camera, Behaviour)

 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // The enabled cameras by ascending depth.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point; z of the point is ignored.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderRegistry::Slot registrySlot_;
};

}  // namespace engine
