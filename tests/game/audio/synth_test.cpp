/*
 * Checks the synthesised game sounds from recipe to file. Each recipe is rendered to a sample
 * buffer, written as a 16-bit WAV, then read back twice: by the engine's own reader for the format
 * and length, and as raw samples for loudness. Other tests require rendering to be repeatable and
 * the music to loop without a gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "apps/synth/sound_recipe.h"
#include "apps/synth/wav_writer.h"
#include "engine/audio/sound_info.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::synth {
namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The samples of a 16-bit mono file as written here: a 44-byte header, then the data.
std::vector<float> Samples(const std::vector<std::uint8_t>& wav) {
  std::vector<float> samples;
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
    // The low byte comes first: FF 7F is 32767 and gives 1.0. The cast restores the sign, so FF FF
    // becomes -1 instead of 65535.
    const auto value = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
    samples.push_back(static_cast<float>(value) / 32767.0f);
  }
  return samples;
}

TEST(SynthTest, EverySoundIsAValidWavOfItsLengthAndNotSilent) {
  engine::ScratchDir folder;
  for (const SoundRecipe& recipe : GameSounds()) {
    SCOPED_TRACE(recipe.fileName);
    std::string error;
    ASSERT_TRUE(WriteWav16(folder.path() / recipe.fileName, recipe.Render(), error)) << error;
    const std::vector<std::uint8_t> wav = ReadFile(folder.path() / recipe.fileName);

    const std::optional<engine::SoundInfo> info = engine::ReadWavInfo(wav, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, recipe.sampleRate);
    EXPECT_NEAR(info->lengthSeconds, recipe.seconds, 1.0 / recipe.sampleRate);

    const std::vector<float> samples = Samples(wav);
    // The 44 header bytes take the place of 22 samples, so the rest of the file must be data.
    ASSERT_EQ(samples.size(), wav.size() / 2 - 22);
    float peak = 0;
    double energy = 0;
    for (float sample : samples) {
      peak = std::max(peak, std::abs(sample));
      energy += double(sample) * sample;
    }
    // The tolerance is far wider than one 16-bit step of about 0.00003, so rounding cannot fail
    // it.
    EXPECT_NEAR(peak, recipe.peak, 0.001f);
    // A single click could reach the right peak, so the root mean square also asks for sound over
    // the whole length.
    EXPECT_GT(std::sqrt(energy / double(samples.size())), 0.02) << "too quiet to hear";
  }
}

TEST(SynthTest, TheSameRecipeMakesTheSameBytes) {
  for (const SoundRecipe& recipe : GameSounds()) {
    SCOPED_TRACE(recipe.fileName);
    // Renders twice on purpose: any noise in a recipe has to come out the same each time.
    EXPECT_EQ(EncodeWav16(recipe.Render()), EncodeWav16(recipe.Render()));
  }
}

TEST(SynthTest, TheMusicIsEightBarsWhoseLastNoteRingsIntoTheStart) {
  const std::vector<SoundRecipe> sounds = GameSounds();
  auto music = std::find_if(sounds.begin(), sounds.end(), [](const SoundRecipe& recipe) {
    return recipe.fileName == "background_music.wav";
  });
  ASSERT_NE(music, sounds.end());
  const PcmBuffer buffer = music->Render();
  // Eight bars of four beats at half a second each last 16 s, or 352800 samples at 22050 a second.
  EXPECT_EQ(buffer.size(), 16u * 22050u) << "eight bars at 120 beats a minute";
  // Every note starts from silence, so only a tail carried round makes the first sample sound.
  EXPECT_NE(buffer.samples().front(), 0.0f);
}

}  // namespace
}  // namespace flockguard::synth
