#pragma once

#include <cstdint>

#include "apps/synth/envelope.h"
#include "apps/synth/oscillator.h"
#include "apps/synth/pcm_buffer.h"

namespace flockguard::synth {

// One voice event: a waveform at a pitch (optionally gliding), shaped by an envelope.
struct Note {
  double start = 0;         // seconds into the buffer
  double held = 0.2;        // seconds until the release begins
  double frequency = 440;   // Hz at the start
  double endFrequency = 0;  // Hz at the end of the release, gliding exponentially; 0: no glide
  Waveform waveform = Waveform::Sine;
  Envelope envelope;
  double gain = 1;
  double lowPassHz = 0;    // 0: unfiltered
  std::uint32_t seed = 1;  // for noise
  bool wrap = false;       // tails past the end ring into the start (loops)

  // Mixes the note into `out`.
  void AddTo(PcmBuffer& out) const;
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double MidiHz(int note);

}  // namespace flockguard::synth
