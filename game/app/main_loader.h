#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace flockguard {

// The loading scene's interface: checks the player's consent, then loads the level reached last,
// showing the progress on a bar and in percent texts. A level that cannot be loaded is said on
// screen, with a way on to the first level.
class MainLoader final : public engine::Behaviour {
  FG_REFLECTED(MainLoader, engine::Behaviour)

 public:
  static MainLoader* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;
  // Starts loading the scene stored under "saved_level" (1 when missing); a number outside the
  // build list's levels loads the nearest level, with a warning.
  void StartLoadingGameScene();
  // The way on after a failed load.
  void LoadFirstLevel();
  // What the load shows each frame: the bar's fill and, in every percent text, the progress in
  // whole percent with a half rounded up ("F0").
  void ShowProgress(float progress);

 private:
  engine::Routine LoadData(int sceneIndex);
  void ShowLoadError(int sceneIndex);

  engine::Ref<engine::Image> fillBar_;
  std::vector<engine::Ref<engine::Text>> percents_;
  engine::Ref<engine::GameObject> loadError_;  // shown when a load fails
  engine::Ref<engine::Text> loadErrorText_;
  static inline engine::Ref<MainLoader> instance_;
};

}  // namespace flockguard
