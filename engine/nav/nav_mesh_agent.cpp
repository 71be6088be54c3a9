/*
 * Moves an object along a navigation path with limited acceleration and turning speed.
 * SetDestination stores the corners, and Update then reads the transform, advances nextPosition_
 * in Move, writes it back and turns towards the new velocity. The path, cornerIndex_ and
 * currentSpeed_ carry over between frames, and cornerIndex_ is the corner being approached. With
 * updatePosition off, nextPosition_ runs on its own and the transform is not moved.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation_world.h"
#include "engine/reflect/type_builder.h"

namespace engine {

namespace {
constexpr float kArrived = 1e-3f;  // metres
}  // namespace

FG_DEFINE_TYPE(NavMeshAgent) {
  type.Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("updatePosition", &NavMeshAgent::updatePosition)
      .Field("updateRotation", &NavMeshAgent::updateRotation);
}

void NavMeshAgent::OnEnable() {
  nextPosition_ = transform().position();
}

void NavMeshAgent::SyncFromTransform() {
  // Lets other code move the object between frames: its transform is taken as the new starting
  // point.
  if (updatePosition) nextPosition_ = transform().position();
}

bool NavMeshAgent::SetDestination(const Vector3& point) {
  SyncFromTransform();
  destination_ = point;
  // The old index belongs to the old corners. currentSpeed_ is kept, so a new target given on the
  // move does not restart the agent from rest.
  cornerIndex_ = 0;
  if (!NavMesh::CalculatePath(nextPosition_, point, path_)) {
    Log::Warning("NavMeshAgent on '{}': no path from ({}, {}, {}) to ({}, {}, {})",
                 gameObject().name(), nextPosition_.x, nextPosition_.y, nextPosition_.z, point.x,
                 point.y, point.z);
    return false;
  }
  return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  NavMeshHit hit;
  // The length of the extents is the half diagonal of the search box, so a warp reaches as far as
  // the box's corners.
  const float reach = NavigationWorld::HasCurrent()
                          ? Magnitude(NavigationWorld::Current().options().pathSearchExtents)
                          : 0;
  if (!NavMesh::SamplePosition(position, hit, reach)) {
    Log::Warning("NavMeshAgent on '{}': cannot warp to ({}, {}, {}), no navigation mesh near",
                 gameObject().name(), position.x, position.y, position.z);
    return false;
  }
  nextPosition_ = hit.position;
  // Without this write the next SyncFromTransform would pull the agent back to where it was.
  if (updatePosition) transform().set_position(nextPosition_);
  ResetPath();
  return true;
}

void NavMeshAgent::ResetPath() {
  path_.ClearCorners();
  cornerIndex_ = 0;
  velocity_ = desiredVelocity_ = Vector3(0);
  currentSpeed_ = 0;
}

float NavMeshAgent::remainingDistance() const {
  const auto& corners = path_.corners();
  if (cornerIndex_ >= corners.size()) return 0;
  // Measures along the path, not straight to the goal: from (0, 0, 0) with corners (3, 0, 0) and
  // (3, 0, 4) left, the result is 3 + 4 = 7.
  float distance = Distance(nextPosition_, corners[cornerIndex_]);
  for (std::size_t i = cornerIndex_ + 1; i < corners.size(); ++i)
    distance += Distance(corners[i - 1], corners[i]);
  return distance;
}

void NavMeshAgent::Update() {
  const float seconds = Time::deltaTime();
  if (seconds <= 0) return;
  SyncFromTransform();
  Move(seconds);
  if (updatePosition) transform().set_position(nextPosition_);
  if (updateRotation) Turn(seconds);
}

void NavMeshAgent::Move(float seconds) {
  const auto& corners = path_.corners();
  // Steps over corners already reached, such as the path's starting point. The last corner is
  // kept, so the index stays valid.
  while (cornerIndex_ + 1 < corners.size() &&
         Distance(nextPosition_, corners[cornerIndex_]) <= kArrived)
    ++cornerIndex_;
  const float remaining = remainingDistance();
  const float stopAt = std::max(stoppingDistance, 0.0f);
  const float toGo = remaining - stopAt;
  // Stopping is immediate, but the path and index are kept, so clearing isStopped_ lets the agent
  // carry on.
  if (isStopped_ || cornerIndex_ >= corners.size() || toGo <= kArrived) {
    desiredVelocity_ = velocity_ = Vector3(0);
    currentSpeed_ = 0;
    return;
  }
  const float topSpeed = std::max(speed, 0.0f);
  // A negative value would put a negative number under the root below. At rate 8 with 1 left to go
  // the limit is sqrt(16) = 4.
  const float rate = std::max(acceleration, 0.0f);
  // Braking so that the speed reaches zero where the agent stops.
  const float desiredSpeed = std::min(topSpeed, std::sqrt(2 * rate * toGo));
  // The checks above leave a corner more than kArrived away, so the heading is not zero.
  const Vector3 heading = Normalized(corners[cornerIndex_] - nextPosition_);
  desiredVelocity_ = heading * desiredSpeed;
  const float change = rate * seconds;
  // Speed moves towards the desired one by at most `change`, up or down. From rest at rate 8, a
  // frame of 0.02 seconds gives 0.16.
  currentSpeed_ = std::clamp(desiredSpeed, currentSpeed_ - change, currentSpeed_ + change);

  // Follow the corners exactly, so the agent never leaves the mesh between them.
  float budget = std::min(currentSpeed_ * seconds, toGo);
  Vector3 direction = heading;
  while (budget > 0 && cornerIndex_ < corners.size()) {
    const Vector3 toCorner = corners[cornerIndex_] - nextPosition_;
    const float distance = Magnitude(toCorner);
    if (distance > budget) {
      direction = toCorner / distance;
      nextPosition_ += direction * budget;
      break;
    }
    nextPosition_ = corners[cornerIndex_];
    // What is left goes into the next leg: with a budget of 0.5 and a corner 0.2 away, 0.3 is
    // walked beyond it.
    budget -= distance;
    // A corner at the same spot has no direction, so the previous one is kept.
    if (distance > 0) direction = toCorner / distance;
    if (cornerIndex_ + 1 < corners.size()) {
      ++cornerIndex_;
    } else {
      break;
    }
  }
  // Uses the last leg walked, so after a corner Turn already faces the new way.
  velocity_ = direction * currentSpeed_;
}

void NavMeshAgent::Turn(float seconds) {
  // Leaving out height keeps the agent upright on slopes. Below a flat speed of 1e-4 it keeps its
  // facing, since LookRotation of a zero vector would turn it towards +z.
  const Vector3 flat(velocity_.x, 0, velocity_.z);
  if (SqrMagnitude(flat) < 1e-8f) return;
  Transform& own = transform();
  own.set_rotation(
      RotateTowards(own.rotation(), LookRotation(flat), std::max(angularSpeed, 0.0f) * seconds));
}

}  // namespace engine
