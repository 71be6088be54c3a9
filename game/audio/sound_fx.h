#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/audio/sound_event.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace flockguard {

// The component of a sound object: plays one clip, once (then the object destroys itself) or in
// a loop. It stays muted while effects are switched off, re-reading the switch on every
// SoundPlayer::UpdateSound.
class SoundFx : public engine::Behaviour {
  FG_REFLECTED(SoundFx, engine::Behaviour)

 public:
  ~SoundFx() override;

  // Set in the template; the object's own AudioSource when left empty.
  engine::Ref<engine::AudioSource> audioSource;

  // Plays `clip` once and destroys the object 0.1 s of game time after the clip's length.
  // Nothing without a clip.
  void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  // The same at the source's current volume.
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  // Stops the loop and destroys the object.
  void StopLoop();

  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void FollowSoundSwitch();
  void Unsubscribe();

  SoundEvent::Id updateSoundSubscription_ = 0;
};

}  // namespace flockguard
