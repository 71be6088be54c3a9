#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour_callback.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

class Collider;
struct Collision;

// A component with lifecycle callbacks. Callbacks run only on enabled behaviours of active
// objects, except Awake, which runs once when the object is first active, enabled or not. An
// exception escaping a callback is logged with the object and component, and the frame goes on.
class Behaviour : public Component {
  FG_REFLECTED(Behaviour, Component)

 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // False once the base version of `callback` has run: the type does not implement it, and the
  // frame and the contacts skip it from then on instead of calling nothing for every object. So
  // an override never calls the base version of these.
  bool Implements(BehaviourCallback callback) const {
    return (leftOut_ & static_cast<std::uint16_t>(callback)) == 0;
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { LeftOut(BehaviourCallback::Update); }
  virtual void LateUpdate() { LeftOut(BehaviourCallback::LateUpdate); }
  virtual void FixedUpdate() { LeftOut(BehaviourCallback::FixedUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) { LeftOut(BehaviourCallback::TriggerEnter); }
  virtual void OnTriggerStay(Collider&) { LeftOut(BehaviourCallback::TriggerStay); }
  virtual void OnTriggerExit(Collider&) { LeftOut(BehaviourCallback::TriggerExit); }
  virtual void OnCollisionEnter(const Collision&) { LeftOut(BehaviourCallback::CollisionEnter); }
  virtual void OnCollisionStay(const Collision&) { LeftOut(BehaviourCallback::CollisionStay); }
  virtual void OnCollisionExit(const Collision&) { LeftOut(BehaviourCallback::CollisionExit); }
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Runs the routine at once up to its first wait. Refused, with a warning, on an inactive object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls the wireable method `method` of this behaviour after `delay` seconds of game time,
  // then every `repeatRate` seconds when repeating.
  void Invoke(std::string method, float delay);
  void InvokeRepeating(std::string method, float delay, float repeatRate);
  // The same for a callable, named so that CancelInvoke and IsInvoking find it.
  void Invoke(std::string name, std::function<void()> action, float delay);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  Behaviour() = default;

 private:
  friend class World;

  void LeftOut(BehaviourCallback callback) { leftOut_ |= static_cast<std::uint16_t>(callback); }

  std::uint16_t leftOut_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t worldIndex_ = 0;
};

}  // namespace engine
