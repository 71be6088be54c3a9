/*
 * Collects summed samples, which may exceed 1 until Normalize scales them.
 */
#include "apps/synth/pcm_buffer.h"

#include <algorithm>
#include <cmath>

namespace flockguard::synth {

PcmBuffer::PcmBuffer(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

void PcmBuffer::Add(std::size_t index, float value, bool wrap) {
  // Keeps the modulo below from dividing by zero.
  if (samples_.empty()) return;
  if (index >= samples_.size()) {
    if (!wrap) return;
    index %= samples_.size();
  }
  samples_[index] += value;
}

void PcmBuffer::Normalize(float peak) {
  // Measured on absolute values, so a deep negative swing counts as much as a positive one.
  float loudest = 0;
  for (float sample : samples_)
    loudest = std::max(loudest, std::abs(sample));
  // A silent buffer would otherwise divide by zero.
  if (loudest == 0) return;
  const float scale = peak / loudest;
  for (float& sample : samples_)
    sample *= scale;
}

}  // namespace flockguard::synth
