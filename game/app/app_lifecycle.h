#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}

namespace flockguard {

class Session;

// What the game does when the device sends it to the background and brings it back, on the
// object "App Lifecycle" that survives scene loads. Going away, play stops as under the pause
// popup (the level's game time held), every value still waiting is written and the reminders are
// scheduled; coming back, play goes on where it stood.
class AppLifecycle final : public engine::Behaviour {
  FG_REFLECTED(AppLifecycle, engine::Behaviour)

 public:
  static constexpr const char* OBJECT_NAME = "App Lifecycle";

  // Once per run; a second call finds the first.
  static AppLifecycle* Create(engine::World& world);

  ~AppLifecycle() override;

  void Awake() override;
  void OnDestroy() override;

  void OnApplicationPause(bool paused);

 private:
  static void StorePendingValues();

  engine::Ref<Session> held_;
  int listener_ = 0;
};

}  // namespace flockguard
