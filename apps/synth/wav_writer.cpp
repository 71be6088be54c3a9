/*
 * Encodes a buffer as a complete WAV image in memory, then writes it out in one go. Header sizes
 * come from the sample count, so nothing is patched afterwards.
 */
#include "apps/synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace flockguard::synth {
namespace {

// Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Byte by byte: GCC 12 for aarch64 misreads a range insert from the literal as reading past it
// (-Warray-bounds).
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav16(const PcmBuffer& buffer) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto rate = static_cast<std::uint32_t>(buffer.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(buffer.size()) * kBytesPerSample;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The size excludes the first 8 of the 44 header bytes.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);  // size of the format chunk
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, rate, 4);
  // Bytes per second, 88200 at 44.1 kHz.
  PutLe(out, rate * kBytesPerSample, 4);
  PutLe(out, kBytesPerSample, 2);
  PutLe(out, 16, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (float sample : buffer.samples()) {
    // Scaling by 32767 keeps +1 within 16 bits; 0.8 becomes 26214.
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    // Going through uint16_t keeps the two's complement bits of negative samples.
    PutLe(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

bool WriteWav16(const std::filesystem::path& file, const PcmBuffer& buffer, std::string& error) {
  const std::vector<std::uint8_t> bytes = EncodeWav16(buffer);
  // A folder that cannot be made shows up below as a failed open.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushes before the check, so a late write error is caught too.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace flockguard::synth
