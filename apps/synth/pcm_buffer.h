#pragma once

#include <cstddef>
#include <vector>

namespace flockguard::synth {

// Mono samples in -1..1 at one sample rate.
class PcmBuffer {
 public:
  PcmBuffer(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `value` at sample `index`. Past the end it is dropped, or with `wrap` it goes round to
  // the start, so that a loop's tails ring into its beginning.
  void Add(std::size_t index, float value, bool wrap);
  // Scales everything so that the loudest sample is `peak`; silence stays silence.
  void Normalize(float peak);

 private:
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace flockguard::synth
