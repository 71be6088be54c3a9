#pragma once

#include "engine/core/behaviour.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// Walks its object over the current NavigationWorld's mesh: SetDestination finds a path and
// Update follows its corners at `speed`, speeding up and braking at `acceleration` and turning at
// `angularSpeed` towards where it goes. With `updatePosition` off the agent only advances its
// own `nextPosition` (code moves the object); while on, a move of the object by code is taken
// as the agent's new position at the next Update.
class NavMeshAgent : public Behaviour {
  FG_REFLECTED(NavMeshAgent, Behaviour)

 public:
  NavMeshAgent() = default;

  float speed = 3.5f;          // metres per second
  float angularSpeed = 120;    // degrees per second
  float acceleration = 8;      // metres per second²
  float stoppingDistance = 0;  // stops this far from the destination
  bool updatePosition = true;
  bool updateRotation = true;

  // False, with a warning and no path kept, when no path leads towards `point`. An unreachable
  // point gives a partial path, which the agent follows.
  bool SetDestination(const Vector3& point);
  // Puts the agent at the mesh point nearest to `position`, dropping its path. False, with a
  // warning and nothing changed, when no mesh lies near.
  bool Warp(const Vector3& position);
  void ResetPath();

  Vector3 destination() const { return destination_; }
  Vector3 nextPosition() const { return nextPosition_; }
  bool hasPath() const { return !path_.corners().empty(); }
  const NavMeshPath& path() const { return path_; }
  // Along the rest of the path; 0 without one.
  float remainingDistance() const;
  bool isStopped() const { return isStopped_; }
  // A stopped agent brakes and keeps its path for when it is let go.
  void set_isStopped(bool stopped) { isStopped_ = stopped; }
  Vector3 velocity() const { return velocity_; }
  // Where steering wants to go this frame, at the speed it wants.
  Vector3 desiredVelocity() const { return desiredVelocity_; }

  void OnEnable() override;
  void Update() override;

 private:
  void SyncFromTransform();
  void Move(float seconds);
  void Turn(float seconds);

  NavMeshPath path_;
  std::size_t cornerIndex_ = 0;  // the corner being walked to
  Vector3 destination_{0, 0, 0};
  Vector3 nextPosition_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector3 desiredVelocity_{0, 0, 0};
  float currentSpeed_ = 0;
  bool isStopped_ = false;
};

}  // namespace engine
