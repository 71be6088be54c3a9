/*
 * Projects six screen points onto the ground through camera rays and keeps the result in bound_.
 * Update refreshes it each frame, while the static methods reach it through instance_, which Awake
 * sets, so they throw before that. IsContainTopDown cuts the band into two triangles and tests the
 * position against both, using x and z only.
 */
#include "game/camera_rig/screen_bound.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/screen.h"

namespace flockguard {

FG_DEFINE_TYPE(ScreenBound) {
  type.Field("_mainCamera", &ScreenBound::mainCamera)
      .Field("_offset", &ScreenBound::offset)
      .Field("_cameraZOffsetMode", &ScreenBound::cameraZOffsetMode)
      .Field("_cameraZOffsetValue", &ScreenBound::cameraZOffsetValue);
}

namespace {

// Inside unless the point is on the outer side of one edge and the inner side of another, so
// that the edges and corners belong to the triangle whichever way it is wound.
bool InTriangle(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b,
                const engine::Vector2& c) {
  // Each value is a cross product whose sign tells the side of one edge. For a (0,0), b (4,0), c
  // (0,4), the point (1,1) gives 4, 4, 8 and is inside; (5,1) gives 20, 4, -8 and is outside.
  const float sa = (p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x);
  const float sb = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
  const float sc = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
  const bool someNegative = sa < 0 || sb < 0 || sc < 0;
  const bool somePositive = sa > 0 || sb > 0 || sc > 0;
  return !(someNegative && somePositive);
}

// The world's z becomes the y of the flat point; height is dropped.
engine::Vector2 TopDown(const engine::Vector3& v) {
  return {v.x, v.z};
}

}  // namespace

void ScreenBound::Awake() {
  // With several instances, the one that woke last answers the static calls.
  instance_ = this;
}

void ScreenBound::Update() {
  bound_ = Compute();
}

ScreenBound& ScreenBound::InstanceOrThrow(const char* message) {
  ScreenBound* instance = instance_.get();
  if (instance == nullptr) throw std::runtime_error(message);
  return *instance;
}

const Bound& ScreenBound::GetBound() {
  ScreenBound& instance = InstanceOrThrow("Screen bound instacne not found");
  // Covers a query that comes before the first Update. Later queries reuse the stored bound, so a
  // camera moved since then shows only after the next Update or RecalculateBound.
  if (!instance.bound_) instance.bound_ = instance.Compute();
  return *instance.bound_;
}

void ScreenBound::RecalculateBound() {
  ScreenBound& instance = InstanceOrThrow("Screen bound instance not found");
  // If Compute throws, the assignment does not happen and the earlier bound stays.
  instance.bound_ = instance.Compute();
}

bool ScreenBound::IsContainTopDown(const engine::Vector3& pos) {
  const Bound& bound = GetBound();
  const engine::Vector2 p = TopDown(pos);
  const engine::Vector2 leftUp = TopDown(bound.leftUpBound);
  const engine::Vector2 rightDown = TopDown(bound.rightDownBound);
  // Both triangles share the diagonal from left up to right down, and together they fill the band.
  // A point on the diagonal counts as inside, so no gap opens between them.
  return InTriangle(p, leftUp, TopDown(bound.leftDownBound), rightDown) ||
         InTriangle(p, leftUp, TopDown(bound.rightUpBound), rightDown);
}

Bound ScreenBound::Compute() const {
  const engine::Camera* camera = mainCamera.get();
  if (camera == nullptr) {
    throw std::runtime_error("ScreenBound of '" + gameObject().name() +
                             "': _mainCamera is not set");
  }
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // The values are matched by position, so their order has to follow Bound's members. Left comes
  // before right, in rows at the bottom, the band's top and the screen's top: a height of 1000
  // with offset 0.85 puts the middle row at 850.
  return {Project(*camera, 0, 0),
          Project(*camera, width, 0),
          Project(*camera, 0, offset * height),
          Project(*camera, width, offset * height),
          Project(*camera, 0, height),
          Project(*camera, width, height)};
}

engine::Vector3 ScreenBound::Project(const engine::Camera& camera, float x, float y) const {
  const float z = camera.transform().position().z;
  float depth = 0;
  switch (cameraZOffsetMode) {
    // For a camera at z = -10, MinusPos gives a depth of 10 and Pos gives -10.
    case ZOffsetMode::MinusPos:
      depth = -z;
      break;
    case ZOffsetMode::Pos:
      depth = z;
      break;
    case ZOffsetMode::Value:
      depth = cameraZOffsetValue;
      break;
    default:
      throw std::out_of_range("ScreenBound of '" + gameObject().name() + "': ZOffsetMode " +
                              std::to_string(static_cast<int>(cameraZOffsetMode)) +
                              " is not defined");
  }
  const engine::Ray ray = camera.ScreenPointToRay({x, y, depth});
  // A ray level with the ground meets it nowhere: its origin stands for the corner, as a ray
  // pointing above the horizon gives a point behind the camera. Neither is meaningful; both stay
  // finite.
  const float distance = ray.direction.y != 0 ? -ray.origin.y / ray.direction.y : 0;
  return ray.GetPoint(distance);
}

}  // namespace flockguard
