// flockguard-synth: writes the game's sound effects and music loop as WAV files, made from
// oscillators, envelopes and noise, the same bytes on every run.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/synth/sound_recipe.h"
#include "apps/synth/wav_writer.h"

int main(int argc, char** argv) {
  CLI::App app("Writes the game's sounds as 16-bit mono WAV files", "flockguard-synth");
  std::filesystem::path folder = "content/sounds";
  app.add_option("-o,--out", folder, "Folder to write the sounds to")->capture_default_str();
  bool list = false;
  app.add_flag("-l,--list", list, "List the sounds without writing them");
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  for (const flockguard::synth::SoundRecipe& recipe : flockguard::synth::GameSounds()) {
    if (list) {
      std::printf("%-24s %5.2f s  %d Hz\n", recipe.fileName.c_str(), recipe.seconds,
                  recipe.sampleRate);
      continue;
    }
    const auto file = folder / recipe.fileName;
    std::string error;
    if (!flockguard::synth::WriteWav16(file, recipe.Render(), error)) {
      std::fprintf(stderr, "flockguard-synth: %s\n", error.c_str());
      ++failures;
      continue;
    }
    std::printf("%s (%.2f s)\n", file.string().c_str(), recipe.seconds);
  }
  return failures == 0 ? 0 : 1;
}
