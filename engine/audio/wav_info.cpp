/*
 * Finds a WAV file's channels, sample rate and length by walking its chunks, with no sample
 * decoded. After the 12-byte header, the loop takes the layout from the format chunk, steps over
 * chunks it doesn't know and returns at the first data chunk, so the format has to come first.
 * Each failure fills `error` and returns empty.
 */
#include <algorithm>
#include <cstring>

#include "engine/audio/sound_info.h"

namespace engine {
namespace {

// Each byte is widened before its shift: 128 or more moved up by 24 as a plain int would reach the
// sign bit.
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool Tag(const std::uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

std::optional<SoundInfo> ReadWavInfo(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return std::nullopt;
  }
  SoundInfo info;
  // Doubles as the sign that a format chunk has been read, since that branch refuses 0.
  std::uint32_t blockAlign = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::size_t size = Le32(chunk + 4);
    // Can't wrap below zero: the loop condition guarantees 8 bytes from `at`.
    const std::size_t available = bytes.size() - at - 8;
    if (Tag(chunk, "fmt ")) {
      if (size < 16 || available < 16) {
        error = "the WAV format chunk is cut short";
        return std::nullopt;
      }
      const std::uint16_t format = Le16(chunk + 8);
      // 1 integer PCM, 3 float, 0xFFFE extensible (PCM or float inside).
      if (format != 1 && format != 3 && format != 0xFFFE) {
        error = "WAV sample format " + std::to_string(format) + " is not PCM or float";
        return std::nullopt;
      }
      info.channels = Le16(chunk + 10);
      info.sampleRate = static_cast<int>(Le32(chunk + 12));
      blockAlign = Le16(chunk + 20);
      if (info.channels == 0 || info.sampleRate == 0 || blockAlign == 0) {
        error = "the WAV format chunk has no channels, rate or frame size";
        return std::nullopt;
      }
    } else if (Tag(chunk, "data")) {
      if (blockAlign == 0) {
        error = "the WAV data chunk comes before any format chunk";
        return std::nullopt;
      }
      // Streamed files may leave the size open; count what is there.
      const std::size_t dataBytes = std::min(size, available);
      // The integer division drops a partial last frame: 176402 bytes at 4 per frame give 44100
      // frames, 1 second at 44100 Hz.
      info.lengthSeconds = static_cast<double>(dataBytes / blockAlign) / info.sampleRate;
      return info;
    }
    // A 5-byte chunk advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  error = "the WAV file has no data chunk";
  return std::nullopt;
}

}  // namespace engine
