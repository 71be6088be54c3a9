#pragma once

#include <functional>
#include <string>
#include <string_view>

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

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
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

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t worldIndex_ = 0;
};

}  // namespace engine
