#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/collision_mask.h"
#include "engine/tween/tween_handle.h"
#include "game/units/death_cause.h"
#include "game/units/destroyable.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class Rigidbody;
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

class PathController;
class Scalable;
class UnitAnimations;
class UnitInfo;
class Visual;

// A little character of the level. Player units walk the path from point to point; hostile
// units search for victims around them, run at them and kill them.
//
// A unit on the ground is moved by this code, not by the solver: its body is kinematic, a ray
// down against `groundLayer` keeps it on the ground, and a solid obstacle that does not move
// (static or kinematic) stops it. Its body becomes dynamic, and falls under the solver, when the
// ground ends below it, when the hand lets it go, or when it dies in the air; a falling unit
// still walks, and becomes kinematic again once it stands on the ground at rest. Held by the hand
// or dead, it neither walks nor searches.
class Unit final : public engine::Behaviour, public IDestroyable {
  FG_REFLECTED(Unit, engine::Behaviour)

 public:
  Unit();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsDestroy() const override { return isDestroy_; }
  void set_IsDestroy(bool destroyed) override { isDestroy_ = destroyed; }
  void WhenDestroy(DieType type) override;
  // A guard's shot: kills a player unit as a hostile unit's attack does, anyone else as a blast.
  void WhenShot();
  // Takes the dead unit away; the last event of its death animation calls it, so that the death
  // is seen first.
  void Vanish();
  // Meaningful once the unit is dead.
  DeathCause GetDeathCause() const { return deathCause_; }

  void Catch();
  void Uncatch();
  void SetWin();
  void SetUnitProperties(std::shared_ptr<UnitInfo> info);
  void SetSpeedByScale();

  const std::shared_ptr<UnitInfo>& GetUnitInfo() const { return unitInfo; }
  bool IsPlayerUnit() const;
  // Between Catch and Uncatch.
  bool IsHeld() const { return held_; }
  const engine::Vector3& TargetPos() const { return targetPos_; }
  float speed() const { return speed_; }

  // Raised when the unit dies; code adds listeners, designers may wire calls.
  engine::CallbackList onDie;

  std::shared_ptr<UnitInfo> unitInfo;
  engine::Ref<UnitAnimations> anim;
  engine::CollisionMask groundLayer;
  engine::Ref<engine::Transform> groundCheck;
  float groundCheckDistance = 0.4f;
  engine::Ref<engine::Renderer> render;
  std::shared_ptr<engine::Material> burntMaterial;
  std::shared_ptr<engine::Template> dieParticle;
  engine::Vector3 dieParticleOffsetY{0, 0, 0};
  engine::Ref<Visual> visual;
  // Set when the unit can be made larger or smaller; its speed follows the scale.
  engine::Ref<Scalable> scalable;

 private:
  void Die(DieType type, DeathCause cause);
  bool GroundCheck() const;
  // The height of the ground under `point`, when the ground is within a step above it or
  // `groundCheckDistance` below it; the height of `point` when only the feet touch the ground.
  std::optional<float> GroundBelow(const engine::Vector3& point) const;
  // Kinematic on the ground at rest, dynamic without ground below.
  void FollowGround(engine::Rigidbody& body, std::optional<float> ground);
  // Whether the unit's body at `point` would overlap a solid obstacle that does not move.
  bool Blocked(const engine::Vector3& point);
  void SetTargetPos(const engine::Vector3& point);
  void RunToTarget();
  // The step under way is not taken.
  void StopWalking();
  void CheckUnitsAround(std::uint32_t mask);
  void SpawnDieParticle();
  // Where the body is, counting a move asked for since the last physics step: frames without a
  // step would otherwise lose their share of the walk.
  engine::Vector3 CurrentPosition() const;

  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<engine::Collider>
      collider_;  // the body's shape, whose size obstacles are tested with
  engine::Vector3 targetPos_{0, 0, 0};
  std::optional<engine::Vector3> startTarget_;  // the path point to set off for, until then
  engine::Ref<Unit> unitTarget_;
  engine::Ref<PathController> path_;
  float speed_ = 0;
  float groundHeight_ = 0;  // under the unit, at this frame's probe
  bool held_ = false;
  bool isDestroy_ = false;
  DeathCause deathCause_ = DeathCause::Caught;

  engine::TweenHandle turn_;
  std::vector<engine::Collider*> nearby_;  // reused by every search and obstacle test
  engine::Vector3 pendingMove_{0, 0, 0};
  double pendingMoveFixedTime_ = -1;
  bool hasPendingMove_ = false;
};

}  // namespace flockguard
