/*
 * Composes the background loop by mixing bass, arpeggio and drums bar by bar, then the melody over
 * the whole length. Times are counted in beats and turned into seconds through kBeat. The notes
 * set `wrap`, so a tail that crosses the end is added to the start. That only loops in time
 * because the buffer is exactly as long as the music.
 */
#include "apps/synth/music_loop.h"

#include <array>

#include "apps/synth/note.h"

namespace flockguard::synth {
namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
// Sets the length of kChords and of the buffer. kMelody has its beats written out, so a change
// here needs a new melody as well.
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

struct Chord {
  int root;                  // bass note
  std::array<int, 3> tones;  // arpeggio, around middle C
};

// C G Am F C G F C: four bars out, four bars home.
constexpr std::array<Chord, kBars> kChords = {{{48, {60, 64, 67}},
                                               {43, {59, 62, 67}},
                                               {45, {57, 60, 64}},
                                               {41, {57, 60, 65}},
                                               {48, {60, 64, 67}},
                                               {43, {59, 62, 67}},
                                               {41, {57, 60, 65}},
                                               {48, {60, 64, 67}}}};

struct MelodyNote {
  double beat;  // from the start of the loop
  double beats;
  int note;
};

// Beats run from 0 to 32 = kBars * kBeatsPerBar; the last note starts at 30 and lasts 2.
constexpr auto kMelody = std::to_array<MelodyNote>({
    {0, 1, 76},      {1, 0.5, 79},    {1.5, 0.5, 81},  {2, 1, 79},      {3, 1, 76},
    {4, 1, 74},      {5, 1, 79},      {6, 0.5, 74},    {6.5, 0.5, 76},  {7, 1, 74},
    {8, 1, 72},      {9, 0.5, 76},    {9.5, 1.5, 81},  {11, 1, 79},     {12, 1, 81},
    {13, 0.5, 79},   {13.5, 0.5, 77}, {14, 1, 76},     {15, 1, 72},     {16, 0.5, 76},
    {16.5, 0.5, 79}, {17, 1, 84},     {18, 0.5, 81},   {18.5, 0.5, 79}, {19, 1, 76},
    {20, 1, 74},     {21, 0.5, 71},   {21.5, 0.5, 74}, {22, 2, 79},     {24, 1, 81},
    {25, 1, 84},     {26, 0.5, 81},   {26.5, 0.5, 79}, {27, 1, 77},     {28, 1, 76},
    {29, 1, 74},     {30, 2, 72},
});

void Bass(PcmBuffer& out, double barStart, const Chord& chord) {
  for (int beat = 0; beat < kBeatsPerBar; ++beat) {
    // Beats 0 and 2 take the root, held longer; beats 1 and 3 take the fifth, seven semitones up
    // (48 gives 55).
    const bool onRoot = beat % 2 == 0;
    Note{.start = barStart + beat * kBeat,
         .held = onRoot ? 0.35 : 0.2,
         .frequency = MidiHz(onRoot ? chord.root : chord.root + 7),
         .waveform = Waveform::Triangle,
         .envelope = {0.005, 0.3, 0.5, 0.06},
         .gain = 0.55,
         .lowPassHz = 800,
         .wrap = true}
        .AddTo(out);
  }
}

void Arpeggio(PcmBuffer& out, double barStart, const Chord& chord) {
  constexpr std::array<int, 4> kPattern = {0, 1, 2, 1};
  for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
    // Up and back down through the chord, twice a bar: for C that is 60, 64, 67, 64.
    const int tone = chord.tones[static_cast<std::size_t>(kPattern[eighth % 4])];
    // A note lasts 0.18 + 0.08 = 0.26 s against a step of 0.25 s. The very last starts at 15.75 s
    // and so spills 0.01 s into the loop's start.
    Note{.start = barStart + eighth * kBeat / 2,
         .held = 0.18,
         .frequency = MidiHz(tone),
         .waveform = Waveform::Square,
         .envelope = {0.004, 0.2, 0.3, 0.08},
         .gain = 0.12,
         .lowPassHz = 1800,
         .wrap = true}
        .AddTo(out);
  }
}

void Drums(PcmBuffer& out, double barStart, int bar) {
  for (int beat = 0; beat < kBeatsPerBar; ++beat) {
    const double at = barStart + beat * kBeat;
    // Seeds run from 100 to 131, one per beat, so the noise hits differ from each other yet repeat
    // exactly on every run.
    const auto seed = static_cast<std::uint32_t>(100 + bar * kBeatsPerBar + beat);
    if (beat % 2 == 0) {
      Note{.start = at,
           .held = 0.12,
           .frequency = 150,
           .endFrequency = 45,
           .envelope = {0.001, 0.15, 0.0, 0.05},
           .gain = 0.6,
           .wrap = true}
          .AddTo(out);
    } else {
      Note{.start = at,
           .held = 0.1,
           .waveform = Waveform::Noise,
           .envelope = {0.001, 0.12, 0.0, 0.04},
           .gain = 0.22,
           .lowPassHz = 4000,
           .seed = seed,
           .wrap = true}
          .AddTo(out);
    }
    // A short unfiltered tick halfway through the beat. Multiplying the seed by 7 gives 700 and
    // up, clear of the seeds used on the beat.
    Note{.start = at + kBeat / 2,
         .held = 0.03,
         .waveform = Waveform::Noise,
         .envelope = {0.001, 0.04, 0.0, 0.01},
         .gain = 0.08,
         .seed = seed * 7,
         .wrap = true}
        .AddTo(out);
  }
}

void Melody(PcmBuffer& out) {
  for (const MelodyNote& note : kMelody) {
    Note{.start = note.beat * kBeat,
         .held = note.beats * kBeat * 0.85,
         .frequency = MidiHz(note.note),
         .waveform = Waveform::Triangle,
         .envelope = {0.01, 0.3, 0.5, 0.08},
         .gain = 0.3,
         .lowPassHz = 3000,
         .wrap = true}
        .AddTo(out);
  }
}

void Compose(PcmBuffer& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const double barStart = bar * kBeatsPerBar * kBeat;
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    Bass(out, barStart, chord);
    Arpeggio(out, barStart, chord);
    Drums(out, barStart, bar);
  }
  Melody(out);
}

}  // namespace

SoundRecipe MusicLoop() {
  // 8 * 4 * 0.5 = 16 s, or 352800 samples, so each bar starts on a whole sample.
  return {"background_music.wav", 22050, kBars * kBeatsPerBar * kBeat, 0.7f, Compose};
}

}  // namespace flockguard::synth
