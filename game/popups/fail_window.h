#pragma once

#include "engine/core/ref.h"
#include "game/ui/window_object.h"

namespace engine {
class Text;
}

namespace flockguard {

// The in-scene window of a lost level.
class FailWindow final : public WindowObject {
  FG_REFLECTED(FailWindow, WindowObject)

 public:
  // `stage` := "Level: " + the build index of the active scene.
  void Initialize();
  // Plays "Click", then Deactivate().
  void RestartLevel();
  // Logs the error "Invoke ADS" (a placeholder).
  void WatchADAndContinue();

  engine::Ref<engine::Text> stage;
  engine::Ref<engine::GameObject> cont;
  engine::Ref<engine::GameObject> lose;
};

}  // namespace flockguard
