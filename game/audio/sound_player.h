#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "game/audio/sound_event.h"

namespace flockguard {

class SoundSystem;
struct SoundContainer;

// Sound effects by name from anywhere, through the scene's registered SoundSystem, and the two
// stored switches for effects and music. Requests while no live system is registered are dropped.
class SoundPlayer {
 public:
  static constexpr std::string_view SoundActiveKey = "Sound_Enabled";
  static constexpr std::string_view MusicActiveKey = "Music_Enabled";

  // Raised by InvokeEvents, for whatever follows the switches.
  static SoundEvent& UpdateSound();
  static SoundEvent& UpdateMusic();

  // These three also drop empty or blank names.
  static void PlaySoundFx(std::string_view soundName);
  static void PlayLoopFX(std::string_view soundName);
  static void StopLoopFX(std::string_view soundName);
  static void PlayNotRepeatSoundFx(std::string_view soundName);
  static void PlayNotPlaying(std::string_view soundName);
  // `onComplete` runs when the sound has ended, or at once when nothing plays.
  static void PlayCoroSoundFX(std::string_view name, std::function<void()> onComplete);
  // A random entry of the name; null when there is none or no live system. Valid while the
  // system lives.
  static const SoundContainer* GetContainer(std::string_view name);

  // Stored as the integers 1 (on, also when never stored) and 0.
  static bool SoundEnabled();
  static void SetSoundEnabled(bool enabled);
  static bool MusicEnabled();
  // Also mutes or unmutes the background music's audio source.
  static void SetMusicEnabled(bool enabled);

  // UpdateMusic, then UpdateSound.
  static void InvokeEvents();

  // Registers the first SoundSystem of the current world (none: no system).
  static void Initialize();
  static void Initialize(SoundSystem& system);

 private:
  static SoundSystem* LiveSystem() { return soundSystem_.get(); }

  static inline engine::Ref<SoundSystem> soundSystem_;
};

}  // namespace flockguard
