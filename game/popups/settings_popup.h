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
// (on, also when never stored) and 0 under "SoundState" and "MusicState", and the build version.
//
// Fields: "_soundToggle", "_musicToggle", "_scoreText", "_buildVersionText",
// "_bundleVersionText". Methods: "SetSound", "SetMusic" (wired to the toggles' onValueChanged).
class SettingsPopup final : public Popup {
  FG_REFLECTED(SettingsPopup, Popup)

 public:
  static constexpr std::string_view SoundStateKey = "SoundState";
  static constexpr std::string_view MusicStateKey = "MusicState";

  // Play "Click" and store the toggle's state (`value` when the toggle is not set).
  void SetSound(bool value);
  void SetMusic(bool value);

  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::Text> _scoreText;
  engine::Ref<engine::Text> _buildVersionText;
  engine::Ref<engine::Text> _bundleVersionText;

 protected:
  void OnAwake() override;
  void OnStart() override;
};

}  // namespace flockguard
