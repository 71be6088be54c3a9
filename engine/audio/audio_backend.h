#pragma once

#include <string_view>

namespace engine {

class AudioClip;

// Where the mixer's voices sound. The mixer keeps each voice's clock and decides when a voice
// ends or loops; a backend only makes (or does not make) the sound. Channels are the mixer's
// indices, 0 up; a backend makes room for any it is given.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  virtual void Start(int channel, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  // A looping voice went round: a channel started without looping (loop was switched on while
  // it played) is started again.
  virtual void ContinueLoop(int channel, const AudioClip& clip, float volume) = 0;
};

}  // namespace engine
