#pragma once

namespace flockguard::synth {

// Loudness over a note's life: a linear attack, an exponential fall towards the sustain level
// (about 98 % of the way after `decay` seconds), then a linear release once the note is let go.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.6;
  double release = 0.05;

  // `t` seconds after the start of a note held for `held` seconds; 0 once released.
  double At(double t, double held) const;
};

}  // namespace flockguard::synth
