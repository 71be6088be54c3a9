/*
 * Supplies the raw signal and its filter; noise and filter carry state between calls, so use one
 * object per note.
 */
#include "apps/synth/oscillator.h"

#include <cmath>
#include <numbers>

namespace flockguard::synth {

double Oscillate(Waveform waveform, double phase) {
  // Using floor keeps this in 0..1 for negative phases too.
  const double cycle = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(2 * std::numbers::pi * cycle);
    case Waveform::Triangle:
      return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    case Waveform::Square:
      return cycle < 0.5 ? 1 : -1;
    case Waveform::Saw:
      return 2 * cycle - 1;
    case Waveform::Noise:
      break;
  }
  return 0;
}

double WhiteNoise::Next() {
  // These shifts never turn a nonzero state into zero, where the generator would stick.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Half of 2^32 - 1, mapping the largest state to 1.
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

LowPass::LowPass(double cutoffHz, int sampleRate)
    : coefficient_(1.0 - std::exp(-2 * std::numbers::pi * cutoffHz / sampleRate)) {}

double LowPass::Process(double input) {
  state_ += coefficient_ * (input - state_);
  return state_;
}

}  // namespace flockguard::synth
