#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What a sound file says about itself, read without decoding it.
struct SoundInfo {
  int channels = 0;
  int sampleRate = 0;
  double lengthSeconds = 0;
};

// A RIFF/WAVE file (PCM, float or extensible): empty, with `error` set, when malformed.
std::optional<SoundInfo> ReadWavInfo(std::span<const std::uint8_t> bytes, std::string& error);
// An Ogg Vorbis stream.
std::optional<SoundInfo> ReadOggInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
