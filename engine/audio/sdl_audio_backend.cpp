/*
 * Sounds the mixer's voices through SDL2_mixer. Open brings up SDL audio and then the mixer
 * device, and the destructor takes them down in reverse. Start makes room for the channel, decodes
 * the clip on first use and plays it, while the other channel calls skip channels that were never
 * allocated.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Scales 0..1 to SDL_mixer's range, where MIX_MAX_VOLUME is 128: 0.5 gives 64.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decoded once per clip and kept with it.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
  // A reference to the clip's own slot, so the assignment below is what keeps the chunk for later
  // plays.
  std::shared_ptr<void>& data = clip.deviceData();
  if (data) return static_cast<Mix_Chunk*>(data.get());
  SDL_RWops* source =
      SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
  // The 1 makes SDL_mixer close the source itself, also when loading fails.
  Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
  if (chunk == nullptr) {
    Log::Error("Audio clip '{}' cannot be decoded: {}", clip.path(), Mix_GetError());
    return nullptr;
  }
  data = std::shared_ptr<void>(chunk,
                               [](void* made) { Mix_FreeChunk(static_cast<Mix_Chunk*>(made)); });
  return chunk;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // No backend exists yet whose destructor could clean up, so the earlier steps are undone here,
    // after the error text is taken.
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  // -1 changes nothing and returns the current number of channels.
  backend->allocatedChannels_ = Mix_AllocateChannels(-1);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::EnsureChannel(int channel) {
  if (channel < allocatedChannels_) return;
  // At least doubles, so growth is rare: with 8 channels, asking for channel 8 allocates 16.
  allocatedChannels_ = Mix_AllocateChannels(std::max(channel + 1, allocatedChannels_ * 2));
}

void SdlAudioBackend::Start(int channel, const AudioClip& clip, bool loop, float volume) {
  EnsureChannel(channel);
  Mix_Chunk* chunk = ChunkOf(clip);
  // The channel stays silent, but the mixer still runs the voice's clock to its end.
  if (chunk == nullptr) return;
  Mix_Volume(channel, MixVolume(volume));
  // -1 repeats without end and 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    Log::Warning("Audio clip '{}' not played: {}", clip.path(), Mix_GetError());
}

void SdlAudioBackend::Stop(int channel) {
  if (channel < allocatedChannels_) Mix_HaltChannel(channel);
}

void SdlAudioBackend::Pause(int channel) {
  if (channel < allocatedChannels_) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(int channel) {
  if (channel < allocatedChannels_) Mix_Resume(channel);
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
  if (channel < allocatedChannels_) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::ContinueLoop(int channel, const AudioClip& clip, float volume) {
  // A chunk started with looping is still playing and is left alone; one started without it has
  // run out and is started again, this time looping.
  if (!IsSounding(channel)) Start(channel, clip, true, volume);
}

bool SdlAudioBackend::IsSounding(int channel) const {
  return channel < allocatedChannels_ && Mix_Playing(channel) != 0;
}

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error) {
  return SdlAudioBackend::Open(error);
}

}  // namespace engine
