/*
 * Keeps the playing voices and their clocks, and tells an AudioBackend what to sound. A voice sits
 * in a slot of channels_ whose index is also the backend's channel, while callers hold only ids
 * that are searched for on each call. Play fills a slot, Release empties it, and Advance, run as a
 * stage callback of the world, moves the clocks and ends or loops voices. The newest mixer becomes
 * the current one and remembers its predecessor.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

AudioMixer* currentAudioMixer = nullptr;
// Shared by all mixers, so an id from one never matches a voice of another. It is raised before
// use, so the first id is 1 and 0 stays free for "no voice".
AudioMixer::VoiceId lastVoiceId = 0;

// Never returns null: when no device opens, the silent backend takes its place.
std::unique_ptr<AudioBackend> MakeBackend(AudioOutput output) {
  if (output == AudioOutput::Device) {
    std::string error;
    if (auto device = OpenAudioDevice(error)) return device;
    Log::Info("No audio device ({}); sound is silent", error);
  }
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioMixer::AudioMixer(World& world, AudioOutput output)
    : world_(world), backend_(MakeBackend(output)), previous_(currentAudioMixer) {
  // The callback holds this, so the destructor must remove it, and the world must outlive the
  // mixer.
  stageId_ = world_.AddStageCallback(FrameStage::Timers, [this] { Advance(); });
  currentAudioMixer = this;
}

AudioMixer::~AudioMixer() {
  world_.RemoveStageCallback(stageId_);
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel]) backend_->Stop(static_cast<int>(channel));
  }
  // The previous mixer comes back only if this one is still current, so nested mixers should be
  // destroyed in reverse order of creation.
  if (currentAudioMixer == this) currentAudioMixer = previous_;
}

AudioMixer& AudioMixer::Current() {
  if (currentAudioMixer == nullptr) throw std::logic_error("no AudioMixer exists");
  return *currentAudioMixer;
}

bool AudioMixer::HasCurrent() {
  return currentAudioMixer != nullptr;
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, bool loop,
                                     float volume) {
  if (clip == nullptr) return 0;
  // Takes the lowest free channel: with 0 and 2 in use, the new voice gets 1. Growing the vector
  // can move the voices, so a Voice pointer must not be kept across Play.
  auto free = std::find(channels_.begin(), channels_.end(), std::nullopt);
  if (free == channels_.end()) {
    channels_.emplace_back();
    free = channels_.end() - 1;
  }
  const int channel = static_cast<int>(free - channels_.begin());
  *free = Voice{++lastVoiceId, clip, loop, false, volume, 0, world_.clock().frameCount};
  backend_->Start(channel, *clip, loop, volume);
  return lastVoiceId;
}

int AudioMixer::IndexOf(VoiceId voice) const {
  if (voice == 0) return -1;
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel] && channels_[channel]->id == voice) return static_cast<int>(channel);
  }
  return -1;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  const int channel = IndexOf(voice);
  return channel < 0 ? nullptr : &*channels_[static_cast<std::size_t>(channel)];
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
  const int channel = IndexOf(voice);
  return channel < 0 ? nullptr : &*channels_[static_cast<std::size_t>(channel)];
}

std::optional<int> AudioMixer::ChannelOf(VoiceId voice) const {
  const int channel = IndexOf(voice);
  if (channel < 0) return std::nullopt;
  return channel;
}

void AudioMixer::Release(int channel) {
  backend_->Stop(channel);
  // The slot is emptied, not erased; erasing would shift later voices away from their backend
  // channels.
  channels_[static_cast<std::size_t>(channel)].reset();
}

void AudioMixer::Stop(VoiceId voice) {
  if (const std::optional<int> channel = ChannelOf(voice)) Release(*channel);
}

void AudioMixer::Pause(VoiceId voice) {
  Voice* found = Find(voice);
  // Unknown ids and repeated pauses stop here, so the backend hears only real changes.
  if (found == nullptr || found->paused) return;
  found->paused = true;
  backend_->Pause(*ChannelOf(voice));
}

void AudioMixer::Resume(VoiceId voice) {
  Voice* found = Find(voice);
  if (found == nullptr || !found->paused) return;
  found->paused = false;
  backend_->Resume(*ChannelOf(voice));
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
  Voice* found = Find(voice);
  if (found == nullptr) return;
  found->volume = volume;
  backend_->SetVolume(*ChannelOf(voice), volume);
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  // The backend is not told. If looping was switched on during play, ContinueLoop makes up for it
  // when the clip's end is reached.
  if (Voice* found = Find(voice)) found->loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found != nullptr && !found->paused;
}

float AudioMixer::TimeOf(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found != nullptr ? static_cast<float>(found->time) : 0.0f;
}

int AudioMixer::channelsInUse() const {
  return static_cast<int>(
      std::count_if(channels_.begin(), channels_.end(), [](const auto& slot) { return slot; }));
}

void AudioMixer::Advance() {
  const double step = world_.clock().unscaledDeltaTime;
  const std::int64_t frame = world_.clock().frameCount;
  for (std::size_t index = 0; index < channels_.size(); ++index) {
    std::optional<Voice>& slot = channels_[index];
    // Paused clocks stand still, and a voice started this frame is not charged for time that
    // passed before it began.
    if (!slot || slot->paused || slot->startFrame == frame) continue;
    const int channel = static_cast<int>(index);
    const double length = slot->clip->length();
    slot->time += step;
    if (slot->time < length) continue;
    // A clip without a positive length ends even when looping, since fmod by zero below would give
    // NaN.
    if (!slot->loop || !(length > 0)) {
      Release(channel);
      continue;
    }
    // Keeps the overshoot so that loops do not drift: a 2 s clip at 1.9 s with a step of 0.25 s
    // goes on at 0.15 s.
    slot->time = std::fmod(slot->time, length);
    backend_->ContinueLoop(channel, *slot->clip, slot->volume);
  }
}

}  // namespace engine
