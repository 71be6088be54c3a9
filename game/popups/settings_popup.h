#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace flockguard {

// The settings popup ("SettingsPopup"): the sound and music switches, stored as the integers 1
// (on, also when never stored) and 0 under "SoundState" and "MusicState", the vibration switch
// (the vibration system's own), and the build version.
class SettingsPopup final : public Popup {
  FG_REFLECTED(SettingsPopup, Popup)

 public:
  static constexpr std::string_view SoundStateKey = "SoundState";
  static constexpr std::string_view MusicStateKey = "MusicState";

  // Wired to the toggles' onValueChanged: play "Click" and store the toggle's state (`value` when
  // the toggle is not set).
  void SetSound(bool value);
  void SetMusic(bool value);
  void SetVibration(bool value);

  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> vibrationToggle;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> buildVersionText;
  engine::Ref<engine::Text> bundleVersionText;

 protected:
  void OnAwake() override;
  void OnStart() override;
};

}  // namespace flockguard
