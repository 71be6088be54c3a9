#pragma once

#include "engine/core/ref.h"
#include "game/ui/window_object.h"

namespace engine {
class Text;
}

namespace flockguard {

// The in-scene window of a lost level.
//
// Fields: "_stage", "_cont", "_lose". Methods: "Initialize", "RestartLevel",
// "WatchADAndContinue".
class FailWindow final : public WindowObject {
  FG_REFLECTED(FailWindow, WindowObject)

 public:
  // `_stage` := "Level: " + the build index of the active scene.
  void Initialize();
  // Plays "Click", then Deactivate().
  void RestartLevel();
  // Logs the error "Invoke ADS" (a placeholder).
  void WatchADAndContinue();

  engine::Ref<engine::Text> _stage;
  engine::Ref<engine::GameObject> _cont;
  engine::Ref<engine::GameObject> _lose;
};

}  // namespace flockguard
