#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/audio/sound_container.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace flockguard {

class ISoundLibrary;
class SoundConfig;
class SoundFx;

// The scene's sound table: names to sound entries, each request playing a random clip of a random
// entry on a sound object made from `fxTemplate_`. When created it reads its library and
// registers itself with SoundPlayer. Unknown names and requests before that are ignored; with
// effects switched off no sound object is made.
class SoundSystem : public engine::Behaviour {
  FG_REFLECTED(SoundSystem, engine::Behaviour)

 public:
  void Awake() override;

  void PlaySoundFx(std::string_view name);
  // One loop per name: a second request while it runs does nothing.
  void PlayLoopFx(std::string_view name);
  void StopLoop(std::string_view key);
  // Never the same clip name twice in a row for a name, also across runs (the last one is stored
  // under "OldSoundName_" + name).
  void PlayNotRepeatSoundFx(std::string_view name);
  // Does not restart the name's clip while the sound object it last made here still plays it.
  void PlayNotPlaying(std::string_view name);
  // `endAction` runs once the sound has stopped, or at once when nothing can be played.
  void PlayEndAction(std::string_view name, std::function<void()> endAction);
  // A random entry of the name; null before start-up or for an unknown name.
  const SoundContainer* GetRandomSound(std::string_view name) const;
  // Forgets the sound objects of PlayNotPlaying that are gone.
  void ReformateNull();
  void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, std::string_view key, float volume);

  bool isInit() const { return isInit_; }
  // For systems made in code; designers set these in the field table before start-up.
  void SetLibrary(std::shared_ptr<ISoundLibrary> library) { library_ = std::move(library); }
  void SetFxTemplate(std::shared_ptr<engine::Template> fxTemplate) {
    fxTemplate_ = std::move(fxTemplate);
  }

 private:
  template <typename Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  // The clip of a random entry of the name (null when there is none), and that entry's volume.
  struct Choice {
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
  };
  Choice ChooseClip(const SoundContainer& entry) const;
  // Null when nothing was played: not started, effects off, no clip or no usable template.
  engine::Ref<SoundFx> PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  SoundFx* MakeSoundObject();
  engine::Routine PlayThenCall(std::shared_ptr<engine::AudioClip> clip, float volume,
                               std::function<void()> endAction);

  std::shared_ptr<engine::Template> fxTemplate_;
  std::shared_ptr<ISoundLibrary> library_;
  ByName<std::vector<SoundContainer>> nameToSoundList_;
  ByName<engine::Ref<SoundFx>> playingClips_;
  ByName<engine::Ref<SoundFx>> fxLoop_;
  bool isInit_ = false;
  // Which variant of a sound plays is drawn from a stream of its own, so that the sounds a play
  // happens to make never shift the world's stream that spawning and paths draw from.
  mutable engine::Random choices_;
};

}  // namespace flockguard
