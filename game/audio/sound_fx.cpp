/*
 * Drives one AudioSource for one sound and ties the life of the object to it. Awake finds the
 * source, applies the effects switch and subscribes to later changes. A one-shot play schedules
 * the object's destruction as it starts, while a loop leaves the object alive until StopLoop.
 */
#include "game/audio/sound_fx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"

namespace flockguard {

namespace {
// How long a one-shot object outlives its clip.
constexpr float kKillDelayAfterClip = 0.1f;
}  // namespace

FG_DEFINE_TYPE(SoundFx) {
  type.Field("AudioSource", &SoundFx::audioSource).Method("StopLoop", &SoundFx::StopLoop);
}

SoundFx::~SoundFx() {
  // A world torn down destroys its objects without OnDestroy.
  Unsubscribe();
}

void SoundFx::Awake() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource)
    engine::Log::Warning("SoundFx of '{}' has no AudioSource: it plays nothing", name());
  FollowSoundSwitch();
  // The callback holds a Ref instead of `this`, so it does nothing if the component is gone by the
  // time it is called.
  engine::Ref<SoundFx> self = this;
  updateSoundSubscription_ = SoundPlayer::UpdateSound().Add([self] {
    if (self) self->FollowSoundSwitch();
  });
}

void SoundFx::OnDestroy() {
  Unsubscribe();
}

void SoundFx::Unsubscribe() {
  // 0 means not subscribed, since SoundEvent ids start at 1. Resetting the id lets the destructor
  // repeat the call after OnDestroy without effect.
  if (updateSoundSubscription_ == 0) return;
  SoundPlayer::UpdateSound().Remove(updateSoundSubscription_);
  updateSoundSubscription_ = 0;
}

void SoundFx::FollowSoundSwitch() {
  // Only the mute flag changes, so a running loop is not stopped by the switch.
  if (audioSource) audioSource->set_mute(!SoundPlayer::SoundEnabled());
}

void SoundFx::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  if (clip == nullptr) return;
  if (audioSource) audioSource->set_volume(volume);
  PlayOnce(clip);
}

void SoundFx::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip != nullptr) PlayOnce(clip);
}

// A clip of 2 s gives the object 2.1 s to live, counted from this call.
void SoundFx::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (audioSource) {
    audioSource->set_clip(clip);
    audioSource->set_loop(false);
    audioSource->Play();
  }
  // Also without a source, so that a faulty template leaves no object behind.
  engine::Destroy(&gameObject(), clip->length() + kKillDelayAfterClip);
}

void SoundFx::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  // Unlike PlayOnce, this schedules no destruction, even when it cannot play: the object stays
  // until StopLoop.
  if (clip == nullptr || !audioSource) return;
  audioSource->set_clip(clip);
  audioSource->set_volume(volume);
  audioSource->set_loop(true);
  audioSource->Play();
}

void SoundFx::StopLoop() {
  if (audioSource) audioSource->Stop();
  engine::Destroy(&gameObject());
}

}  // namespace flockguard
