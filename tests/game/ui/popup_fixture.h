#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../audio/sound_fixture.h"
#include "engine/anim/animation_system.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/dispose_container.h"
#include "game/toolkit/root_provider.h"
#include "game/ui/game_screen.h"
#include "game/ui/popup.h"
#include "game/ui/popup_background.h"
#include "tests/engine/platform/recording_event_sink.h"

namespace flockguard::test {

// A popup that writes its steps, and those of whoever watches it, to one journal.
class ProbePopup final : public Popup {
  FG_REFLECTED(ProbePopup, Popup)

 public:
  static std::vector<std::string>& Journal();

 protected:
  void OnAwake() override { Journal().push_back("OnAwake"); }
  void OnStart() override { Journal().push_back("OnStart"); }
};

// A root that shows at once and hides only when the test says so.
class ManualRoot final : public RootProvider {
  FG_REFLECTED(ManualRoot, RootProvider)

 public:
  bool IsActive() const override { return _target && _target->activeSelf(); }
  engine::GameObject* Root() const override { return _target.get(); }
  bool Hiding() const { return static_cast<bool>(pendingHide_); }
  // Completes a hide that was asked for.
  void FinishHide();

  engine::Ref<engine::GameObject> _target;

 protected:
  void Enable(Completion onComplete) override;
  void Disable(Completion onComplete) override;

 private:
  Completion pendingHide_;
};

// Three level scenes (build indices 0 to 2), each with a screen (a GameScreen, or a LoaderScreen
// with `loader`) whose popups go under "Popups"; scene 2 is loaded. The popup templates of the
// tests are in the PopupsConfig, a "Click" sound is in the sound library.
class PopupTest : public SoundTest {
 protected:
  PopupTest();
  ~PopupTest() override;

  // Writes the scenes and loads `first`; with `session`, each also has a session whose start
  // asks for the start popup.
  void LoadLevels(int first = 2, bool session = false, bool loader = false);

  GameScreen& Screen() const;
  // Sound objects made so far for "Click" that still exist; each play makes one.
  int Clicks() const { return static_cast<int>(SoundObjects().size()); }
  // The popups of class T alive now.
  template <typename T>
  std::vector<T*> Alive() const {
    return world.FindObjectsOfType<T>();
  }
  // The one popup of class T; fails the test when there is not exactly one.
  template <typename T>
  T& Only() const {
    const auto found = Alive<T>();
    EXPECT_EQ(found.size(), 1u) << T::StaticType().name();
    if (found.size() != 1) throw std::runtime_error("not exactly one popup");
    return *found.front();
  }
  std::vector<std::string> Raised() const { return raised_; }
  void PressPointer();
  void ReleasePointer();

  engine::JsonSceneSource source{engine::AssetDatabase::Current()};
  std::optional<engine::SceneManager> scenes;
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::Input input{world};
  engine::RecordingEventSink sdkEvents;

 private:
  std::vector<std::string> raised_;
  std::vector<DisposeContainer> subscriptions_;
};

}  // namespace flockguard::test
