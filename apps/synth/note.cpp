/*
 * Renders a note sample by sample: waveform or noise, then filter, then envelope and gain, added
 * to the buffer.
 */
#include "apps/synth/note.h"

#include <cmath>
#include <optional>

namespace flockguard::synth {

double MidiHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Note::AddTo(PcmBuffer& out) const {
  const int rate = out.sampleRate();
  const double length = held + envelope.release;
  const auto count = static_cast<std::size_t>(std::lround(length * rate));
  const auto first = static_cast<std::size_t>(std::lround(start * rate));
  // Natural log of the pitch ratio, so equal times cover equal musical intervals.
  const double glide = endFrequency > 0 ? std::log(endFrequency / frequency) : 0;
  WhiteNoise noise(seed);
  std::optional<LowPass> filter;
  if (lowPassHz > 0) filter.emplace(lowPassHz, rate);

  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = waveform == Waveform::Noise ? noise.Next() : Oscillate(waveform, phase);
    if (filter) value = filter->Process(value);
    out.Add(first + i, static_cast<float>(value * envelope.At(t, held) * gain), wrap);
    // Summing the phase keeps the wave continuous while the pitch glides; 600 to 180 Hz passes
    // about 329 Hz halfway.
    phase += frequency * std::exp(glide * t / length) / rate;
  }
}

}  // namespace flockguard::synth
