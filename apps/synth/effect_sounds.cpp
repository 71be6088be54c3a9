/*
 * Builds the short sounds by mixing a few Note events per effect into a buffer that starts silent.
 * The effect functions are handed out as the last field of the recipes in EffectSounds, and
 * SoundRecipe::Render runs them and then scales the result to the recipe's peak. Gains therefore
 * only set the balance of the layers within one sound, not its final loudness. AddTo sums into the
 * buffer, so layers may overlap freely. No note here sets `wrap`, so samples beyond the recipe's
 * length are dropped, and a recipe has to last until its latest start + held + release.
 */
#include "apps/synth/effect_sounds.h"

#include <array>

#include "apps/synth/note.h"

namespace flockguard::synth {
namespace {

// A plucked or struck sound: no sustain, it fades by itself.
Envelope Strike(double decay, double release = 0.01) {
  // With sustain at 0, the level falls to about 2 % (e^-4) one `decay` after the 1 ms attack. A
  // note held for less than that is still audible when its release begins, and `release` then
  // takes it to zero.
  return {0.001, decay, 0.0, release};
}

// The 2400 Hz sine carries the pitch, while 6 ms of noise roughens only its onset. The longer
// layer ends at 0.03 + 0.005 = 0.035 s, inside the recipe's 0.045 s.
void Click(PcmBuffer& out) {
  Note{.held = 0.03, .frequency = 2400, .envelope = Strike(0.02, 0.005)}.AddTo(out);
  Note{.held = 0.006,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.004, 0.002),
       .gain = 0.4,
       .lowPassHz = 6000,
       .seed = 11}
      .AddTo(out);
}

// Softer than Click through a lower pitch and a quiet triangle an octave up (3400 = 2 x 1700) in
// place of the noise.
void SoftClick(PcmBuffer& out) {
  Note{.held = 0.035, .frequency = 1700, .envelope = Strike(0.025, 0.005)}.AddTo(out);
  Note{.held = 0.02,
       .frequency = 3400,
       .waveform = Waveform::Triangle,
       .envelope = Strike(0.01, 0.005),
       .gain = 0.2}
      .AddTo(out);
}

void Win(PcmBuffer& out) {
  constexpr std::array<int, 4> kArpeggio = {72, 76, 79, 84};  // C major, C5 up to C6
  for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
    // The last note is held three times as long, so the phrase comes to rest on the top C: 0.3 +
    // 0.45 + 0.2 = 0.95 s, just inside the recipe's 1.0 s.
    const bool last = i + 1 == kArpeggio.size();
    const Envelope envelope{0.005, 0.25, 0.4, 0.2};
    const double start = 0.1 * static_cast<double>(i);
    // Notes start 0.1 s apart but last at least 0.15 + 0.2 = 0.35 s, so they ring into one another
    // as a chord.
    const double held = last ? 0.45 : 0.15;
    Note{.start = start,
         .held = held,
         .frequency = MidiHz(kArpeggio[i]),
         .waveform = Waveform::Triangle,
         .envelope = envelope,
         .gain = 0.7}
        .AddTo(out);
    // Twelve semitones up doubles the frequency; this quieter sine brightens the triangle and
    // shares its timing and envelope so that the two are heard as one note.
    Note{.start = start,
         .held = held,
         .frequency = MidiHz(kArpeggio[i] + 12),
         .envelope = envelope,
         .gain = 0.25}
        .AddTo(out);
  }
}

void Lose(PcmBuffer& out) {
  // C minor, falling from G4 to C4; the last note sags a quarter tone.
  constexpr std::array<int, 4> kPhrase = {67, 63, 62, 60};
  for (std::size_t i = 0; i < kPhrase.size(); ++i) {
    const bool last = i + 1 == kPhrase.size();
    // A note lasts 0.22 + 0.15 = 0.37 s against a step of 0.28 s, so its release overlaps the next
    // one. The last ends at 0.84 + 0.6 + 0.15 = 1.59 s of the recipe's 1.6 s, so lengthening it
    // means lengthening the recipe too.
    Note{.start = 0.28 * static_cast<double>(i),
         .held = last ? 0.6 : 0.22,
         .frequency = MidiHz(kPhrase[i]),
         .endFrequency = last ? MidiHz(59) * 1.03 : 0,
         .waveform = Waveform::Saw,
         .envelope = {0.01, 0.3, 0.6, 0.15},
         .gain = 0.5,
         .lowPassHz = 1200}
        .AddTo(out);
  }
}

void UpgradeSuccessful(PcmBuffer& out) {
  // Bells running up E major pentatonic over a soft E-B fifth, with a breath of shimmer.
  constexpr std::array<int, 8> kBells = {88, 90, 92, 95, 97, 100, 102, 104};
  for (std::size_t i = 0; i < kBells.size(); ++i) {
    // Gain drops from 0.5 to 0.29 over the run, so the highest bells do not stand out. The last
    // one ends at 0.35 + 0.3 + 0.05 = 0.7 s.
    Note{.start = 0.05 * static_cast<double>(i),
         .held = 0.3,
         .frequency = MidiHz(kBells[i]),
         .envelope = Strike(0.25, 0.05),
         .gain = 0.5 - 0.03 * static_cast<double>(i)}
        .AddTo(out);
  }
  for (int note : {76, 83}) {
    Note{.held = 0.3,
         .frequency = MidiHz(note),
         .waveform = Waveform::Triangle,
         .envelope = {0.02, 0.3, 0.3, 0.2},
         .gain = 0.25}
        .AddTo(out);
  }
  // The slow 50 ms attack makes this noise swell in rather than strike, and the gain of 0.05 keeps
  // it well under the bells.
  Note{.held = 0.5,
       .waveform = Waveform::Noise,
       .envelope = {0.05, 0.5, 0.0, 0.1},
       .gain = 0.05,
       .lowPassHz = 8000,
       .seed = 23}
      .AddTo(out);
}

void Confetti(PcmBuffer& out) {
  // A party popper: a bright crack with a falling pop, then sparkles drifting down.
  Note{.held = 0.03,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.05, 0.01),
       .gain = 0.8,
       .lowPassHz = 7000,
       .seed = 31}
      .AddTo(out);
  // The pitch reaches 180 Hz at the end of the release, 0.06 s in, because a glide spans held +
  // release.
  Note{.held = 0.05, .frequency = 600, .endFrequency = 180, .envelope = Strike(0.06), .gain = 0.5}
      .AddTo(out);
  constexpr std::array<int, 6> kSparkles = {96, 100, 103, 98, 101, 105};
  for (std::size_t i = 0; i < kSparkles.size(); ++i) {
    // Sparkles start from 0.08 s, after the crack has ended at 0.04 s, and follow every 0.07 s.
    // Each lasts 0.11 s, so neighbours overlap slightly.
    Note{.start = 0.08 + 0.07 * static_cast<double>(i),
         .held = 0.08,
         .frequency = MidiHz(kSparkles[i]),
         .envelope = Strike(0.12, 0.03),
         .gain = 0.3}
        .AddTo(out);
  }
}

// Filtered noise gives the report, and a sine dropping from 180 to 50 Hz gives the body. The fixed
// seed makes the noise come out the same on every run.
void Shot(PcmBuffer& out) {
  Note{.held = 0.2,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.12, 0.02),
       .gain = 0.8,
       .lowPassHz = 3500,
       .seed = 5}
      .AddTo(out);
  Note{.held = 0.12, .frequency = 180, .endFrequency = 50, .envelope = Strike(0.1), .gain = 0.8}
      .AddTo(out);
}

// Three layers start together: a falling sine for the thud, brief noise for the contact and a
// quiet square for some grit. The low-pass at 900 Hz takes the edge off the square's upper
// harmonics.
void EnemyHit(PcmBuffer& out) {
  Note{.held = 0.1, .frequency = 320, .endFrequency = 110, .envelope = Strike(0.08), .gain = 0.9}
      .AddTo(out);
  Note{.held = 0.04,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.03),
       .gain = 0.5,
       .lowPassHz = 2500,
       .seed = 7}
      .AddTo(out);
  Note{.held = 0.08,
       .frequency = 160,
       .endFrequency = 90,
       .waveform = Waveform::Square,
       .envelope = Strike(0.06),
       .gain = 0.2,
       .lowPassHz = 900}
      .AddTo(out);
}

// Unlike the struck sounds, the square keeps a sustain of 0.3, so its long fall from 520 to 70 Hz
// stays audible to the end.
void EnemyDie(PcmBuffer& out) {
  Note{.held = 0.4,
       .frequency = 520,
       .endFrequency = 70,
       .waveform = Waveform::Square,
       .envelope = {0.005, 0.5, 0.3, 0.08},
       .gain = 0.5,
       .lowPassHz = 1500}
      .AddTo(out);
  // Starting 50 ms late leaves the onset to the square; the noise ends at 0.45 s, before the
  // square does at 0.48 s.
  Note{.start = 0.05,
       .held = 0.35,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.4, 0.05),
       .gain = 0.4,
       .lowPassHz = 1200,
       .seed = 13}
      .AddTo(out);
}

void WalkerDie(PcmBuffer& out) {
  // A little voice sighing down a fifth: sad, short, not harsh like a hunter's end.
  Note{.held = 0.25,
       .frequency = MidiHz(79),
       .endFrequency = MidiHz(72),
       .waveform = Waveform::Triangle,
       .envelope = {0.01, 0.3, 0.5, 0.12},
       .gain = 0.7}
      .AddTo(out);
  // A faint puff of noise just after the onset adds breath to the voice.
  Note{.start = 0.02,
       .held = 0.06,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.05),
       .gain = 0.25,
       .lowPassHz = 2000,
       .seed = 17}
      .AddTo(out);
}

void Blast(PcmBuffer& out) {
  // A deep thump under a long rumble of dark noise.
  Note{.held = 0.3, .frequency = 110, .endFrequency = 35, .envelope = Strike(0.35), .gain = 1}
      .AddTo(out);
  // The noise outlasts the thump, 0.8 s against 0.31 s, and so forms the tail.
  Note{.held = 0.7,
       .waveform = Waveform::Noise,
       .envelope = {0.002, 0.6, 0.0, 0.1},
       .gain = 0.9,
       .lowPassHz = 900,
       .seed = 29}
      .AddTo(out);
}

void Laser(PcmBuffer& out) {
  // A bright buzz that sweeps down, with a wobble of a fifth under it.
  Note{.held = 0.22,
       .frequency = 1800,
       .endFrequency = 700,
       .waveform = Waveform::Saw,
       .envelope = {0.005, 0.2, 0.6, 0.05},
       .gain = 0.45,
       .lowPassHz = 5000}
      .AddTo(out);
  // Both ends of this glide are about two thirds of the upper voice's (1200/1800 and 466/700).
  // Since the two notes last equally long and glide exponentially, the fifth holds all the way
  // down; change either voice's pitches or length and it drifts.
  Note{.held = 0.22,
       .frequency = 1200,
       .endFrequency = 466,
       .waveform = Waveform::Square,
       .envelope = {0.005, 0.2, 0.5, 0.05},
       .gain = 0.2,
       .lowPassHz = 3000}
      .AddTo(out);
}

void SawCut(PcmBuffer& out) {
  // Metal biting: a fast square grind over a hiss.
  Note{.held = 0.2,
       .frequency = 260,
       .endFrequency = 200,
       .waveform = Waveform::Square,
       .envelope = {0.003, 0.2, 0.7, 0.05},
       .gain = 0.4,
       .lowPassHz = 2500}
      .AddTo(out);
  // The hiss lasts 20 ms longer than the grind, so the cut ends on noise.
  Note{.held = 0.22,
       .waveform = Waveform::Noise,
       .envelope = {0.003, 0.2, 0.5, 0.05},
       .gain = 0.5,
       .lowPassHz = 7000,
       .seed = 31}
      .AddTo(out);
}

void Grab(PcmBuffer& out) {
  // A soft pop rising: something picked up.
  Note{.held = 0.06,
       .frequency = 300,
       .endFrequency = 700,
       .waveform = Waveform::Triangle,
       .envelope = Strike(0.08, 0.02),
       .gain = 0.8}
      .AddTo(out);
  // This short noise marks the moment of contact; it is over within 0.03 s while the pop is still
  // rising.
  Note{.held = 0.02,
       .waveform = Waveform::Noise,
       .envelope = Strike(0.015),
       .gain = 0.2,
       .lowPassHz = 3000,
       .seed = 37}
      .AddTo(out);
}

}  // namespace

// The fields are file name, sample rate, length in seconds, peak and compose function. When a note
// is moved or lengthened, check the seconds here: a tail that no longer fits is cut off without an
// error.
std::vector<SoundRecipe> EffectSounds() {
  return {
      {"click.wav", 44100, 0.045, 0.8f, Click},
      {"click_soft.wav", 44100, 0.05, 0.6f, SoftClick},
      {"win.wav", 44100, 1.0, 0.8f, Win},
      {"lose.wav", 44100, 1.6, 0.8f, Lose},
      {"upgrade_successful.wav", 44100, 0.75, 0.8f, UpgradeSuccessful},
      {"confetti.wav", 44100, 0.75, 0.8f, Confetti},
      {"shot.wav", 44100, 0.25, 0.8f, Shot},
      {"enemy_hit.wav", 44100, 0.15, 0.8f, EnemyHit},
      {"enemy_die.wav", 44100, 0.55, 0.8f, EnemyDie},
      {"walker_die.wav", 44100, 0.45, 0.8f, WalkerDie},
      {"blast.wav", 44100, 0.85, 0.9f, Blast},
      {"laser.wav", 44100, 0.3, 0.7f, Laser},
      {"saw.wav", 44100, 0.3, 0.7f, SawCut},
      {"grab.wav", 44100, 0.15, 0.7f, Grab},
  };
}

}  // namespace flockguard::synth
