#pragma once

#include <cstdint>

namespace flockguard::synth {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One cycle of a periodic waveform at `phase` cycles (only the fraction counts), in -1..1.
// Noise is not periodic: see WhiteNoise.
double Oscillate(Waveform waveform, double phase);

// Deterministic white noise in -1..1 (xorshift32): the same seed gives the same sound.
class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  double Next();

 private:
  std::uint32_t state_;
};

// A one-pole low-pass filter: softens noise and bright waveforms above `cutoffHz`.
class LowPass {
 public:
  LowPass(double cutoffHz, int sampleRate);
  double Process(double input);

 private:
  double coefficient_;
  double state_ = 0;
};

}  // namespace flockguard::synth
