#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/synth/pcm_buffer.h"

namespace flockguard::synth {

// How one sound file of the game is made: its notes are mixed into a buffer of a fixed length,
// which is then brought to a peak level.
struct SoundRecipe {
  std::string fileName;  // "click.wav"
  int sampleRate = 44100;
  double seconds = 0;
  float peak = 0.8f;
  std::function<void(PcmBuffer&)> compose;

  PcmBuffer Render() const;
};

// Every sound of the game, effects first, then the background music loop.
std::vector<SoundRecipe> GameSounds();

}  // namespace flockguard::synth
