/*
 * Works out loudness from time alone, keeping no state: Held gives attack and decay, and At scales
 * that by the release.
 */
#include "apps/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace flockguard::synth {
namespace {

double Held(const Envelope& envelope, double t) {
  if (t < envelope.attack) return t / envelope.attack;
  // Also keeps the division below away from zero.
  if (envelope.decay <= 0) return envelope.sustain;
  const double fall = std::exp(-4.0 * (t - envelope.attack) / envelope.decay);
  return envelope.sustain + (1.0 - envelope.sustain) * fall;
}

}  // namespace

double Envelope::At(double t, double held) const {
  if (t < 0) return 0;
  if (t < held) return Held(*this, t);
  if (release <= 0) return 0;
  const double left = 1.0 - (t - held) / release;
  // Fades from the level reached at `held`, so letting go mid-attack causes no jump.
  return left > 0 ? Held(*this, held) * left : 0;
}

}  // namespace flockguard::synth
