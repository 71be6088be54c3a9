#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "game/toolkit/root_provider.h"
#include "game/ui/base_screen.h"
#include "game/ui/popup.h"
#include "game/ui/popup_background.h"
#include "tests/support/engine/recording_event_sink.h"
#include "tests/support/game/sound_fixture.h"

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

// A popup of another class than ProbePopup, with a template of its own.
class OtherPopup final : public Popup {
  FG_REFLECTED(OtherPopup, Popup)

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

// A screen that makes itself the default screen, as the level's screen does.
class ProbeScreen final : public BaseScreen {
  FG_REFLECTED(ProbeScreen, BaseScreen)

 public:
  void Awake() override { SetDefaultScreen(this); }
};

// A root that shows at once and hides only when the test says so.
class ManualRoot final : public RootProvider {
  FG_REFLECTED(ManualRoot, RootProvider)

 public:
  bool IsActive() const override { return target && target->activeSelf(); }
  engine::GameObject* Root() const override { return target.get(); }
  bool Hiding() const { return static_cast<bool>(pendingHide_); }
  // Completes a hide that was asked for.
  void FinishHide();

  engine::Ref<engine::GameObject> target;

 protected:
  void Enable(Completion onComplete) override;
  void Disable(Completion onComplete) override;

 private:
  Completion pendingHide_;
};

// Three level scenes (build indices 0 to 2), each with a screen whose popups go under "Popups";
// scene 2 is loaded. The probe popup templates are in the PopupsConfig, a "Click" sound is in
// the sound library.
class PopupTest : public SoundTest {
 protected:
  PopupTest();
  ~PopupTest() override;

  // Writes the scenes, each with a ProbeScreen, and loads `first`.
  void LoadLevels(int first = 2) { LoadLevelsWith(first, "ProbeScreen", ""); }
  // Writes the scenes, each with a screen of class `screenType` and the objects of
  // `moreObjects` (JSON object entries, each after a comma), and loads `first`.
  void LoadLevelsWith(int first, const std::string& screenType, const std::string& moreObjects);
  // Writes the popup template `file` (under popups/) and lists it in the PopupsConfig after the
  // templates listed before it.
  void AddPopupTemplate(const std::string& file, const std::string& json);

  // The default screen.
  BaseScreen& Screen() const;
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

  // A popup template: the root `name` carrying `popup` (a component entry), then `children`.
  static std::string PopupTemplate(const std::string& name, const std::string& popup,
                                   const std::string& children = {});
  // A child object of a popup template's root, to append to its `children`.
  static std::string Child(const std::string& id, const std::string& components,
                           bool active = true);

  engine::JsonSceneSource source{engine::AssetDatabase::Current()};
  std::optional<engine::SceneManager> scenes;
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::Input input{world};
  engine::RecordingEventSink sdkEvents;

 private:
  std::vector<std::string> popupFiles_;
};

}  // namespace flockguard::test
