/*
 * Builds a camera's matrices and converts points between world, viewport and screen pixels. World
 * points go through view and clip space to the viewport; the way back rebuilds the view position
 * from the distance in z, without inverting the projection. The screen versions only scale by the
 * pixel size around the viewport ones. Enabled cameras are listed in RenderRegistry, where main
 * and allCameras find them.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/transform.h"
#include "engine/math/matrix.h"
#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace engine {

FG_DEFINE_TYPE(Camera) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
  for (Camera* camera : RenderRegistry::cameras().Live()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras = RenderRegistry::cameras().Live();
  // The sort is stable, so cameras of equal depth keep their registry order. It works on a local
  // vector and leaves the registry alone.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::OnEnable() {
  // The slot records where this camera was added, and OnDisable hands it back to remove the entry.
  RenderRegistry::cameras().Add(this, registrySlot_);
}

void Camera::OnDisable() {
  RenderRegistry::cameras().Remove(registrySlot_);
}

int Camera::pixelWidth() const {
  return Screen::width();
}

int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::aspect() const {
  // The casts keep the division from being an integer one, and the lower bound avoids dividing by
  // a zero height. 1080 x 1920 pixels give 0.5625.
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Scale does not change what a camera sees.
  return Inverse(TRS(transform().position(), transform().rotation(), vec3::one));
}

Matrix4x4 Camera::projectionMatrix() const {
  // Left-handed view space looking along +z, clip depth from -w to w as GLES expects.
  if (orthographic) {
    // Half extents of the view box: size 5 at aspect 0.5625 gives h = 5 and w = 2.8125, a box
    // 5.625 wide and 10 high.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = MultiplyPoint3x4(worldToCameraMatrix(), world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // In perspective, clip.w is the distance along the forward axis, so it is zero for a point level
  // with the camera. The tiny substitute avoids a division by zero. Points behind the camera keep
  // their negative w and come out mirrored, so callers must look at the sign of z.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  // Maps -1..1 to 0..1, so the centre gives 0.5. The returned z is the view distance and not the
  // clip depth, which is what ViewportToWorldPoint needs to undo the conversion.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
  // Half the height of the view at distance z. In perspective it grows with z: 60 degrees at z =
  // 10 gives 10 * tan(30°), about 5.77. An orthographic view has the same height at every
  // distance.
  const float halfHeight =
      orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * kDeg2Rad * 0.5f);
  const Vector3 view(ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z);
  // Rotation and position are applied without scale, to match worldToCameraMatrix.
  return transform().position() + transform().rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays are parallel to the forward axis; perspective rays spread out from the
  // camera's position.
  if (orthographic) return Ray(onNear, transform().forward());
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
