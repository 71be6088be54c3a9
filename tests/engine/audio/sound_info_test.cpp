/*
 * Checks what is read from the bytes of a sound file without playing it: length, channels and
 * sample rate for WAV, and a refusal with a reason for bad input. Files are built in memory by
 * MakeWav and, where needed, damaged by overwriting a chunk tag.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_info.h"
#include "tests/support/engine/wav_bytes.h"

namespace engine::test {
namespace {

TEST(WavInfo, LengthComesFromTheHeader) {
  struct Case {
    const char* name;
    WavSpec spec;
    double seconds;
    int channels;
  };
  // Length is frames divided by rate, as in 66150 / 44100 = 1.5. The last case claims a data size
  // of 0xFFFFFFFF but holds 800 frames, so 800 / 8000 = 0.1 must come from the bytes present.
  const std::vector<Case> cases = {
      {"mono 16-bit", {1, 8000, 16, 4000}, 0.5, 1},
      {"stereo 8-bit at 44.1 kHz", {2, 44100, 8, 66150}, 1.5, 2},
      {"float with a padded chunk before fmt", {1, 22050, 32, 2205, 3, true}, 0.1, 1},
      {"data size left open by a streaming writer",
       {1, 8000, 16, 800, 1, false, 0xFFFFFFFF},
       0.1,
       1},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<SoundInfo> info = ReadWavInfo(MakeWav(c.spec), error);
    ASSERT_TRUE(info) << c.name << ": " << error;
    EXPECT_DOUBLE_EQ(info->lengthSeconds, c.seconds) << c.name;
    EXPECT_EQ(info->channels, c.channels) << c.name;
    EXPECT_EQ(info->sampleRate, c.spec.sampleRate) << c.name;
  }
}

TEST(WavInfo, MalformedFilesAreRefusedWithTheReason) {
  std::vector<std::uint8_t> dataFirst = MakeWav({});
  std::copy_n("data", 4, dataFirst.begin() + 12);  // the fmt chunk's tag
  std::vector<std::uint8_t> noData = MakeWav({});
  // The data tag stands at 36: 12 bytes of RIFF header, 8 of fmt chunk header and 16 of format
  // fields.
  std::copy_n("junk", 4, noData.begin() + 36);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not a WAV file"},
      {"an Ogg file", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
      {"ADPCM", MakeWav({1, 8000, 4, 100, 2}), "WAV sample format 2 is not PCM or float"},
      {"no channels", MakeWav({0, 8000, 16, 100}), "no channels, rate or frame size"},
      {"data before fmt", dataFirst, "the WAV data chunk comes before any format chunk"},
      {"no data chunk", noData, "the WAV file has no data chunk"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadWavInfo(c.bytes, error)) << c.name;
    // Looks for the reason within the message, so text around it may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST(OggInfo, WhatIsNotVorbisIsRefused) {
  std::string error;
  EXPECT_FALSE(ReadOggInfo(MakeWav({}), error));
  EXPECT_NE(error.find("not an Ogg Vorbis stream"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
