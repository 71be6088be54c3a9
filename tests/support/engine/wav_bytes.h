/*
 * Assembles a WAV file in memory from a small spec, chunk by chunk, with the outer size filled in
 * once the total is known. Tests can also ask for an extra chunk or a false data size to try a
 * reader on unusual headers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// A RIFF/WAVE file of silence, built by hand so tests know its exact length.
struct WavSpec {
  int channels = 1;
  int sampleRate = 8000;
  int bitsPerSample = 16;
  int frames = 4000;
  std::uint16_t format = 1;
  bool listChunkFirst = false;         // an odd-sized chunk before "fmt ", to test padding
  // Changes only the size written in the header; the samples that follow still match `frames`.
  std::uint32_t claimedDataBytes = 0;  // 0: the real size
};

inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Low byte first, as RIFF wants: 8000 in 4 bytes is 40 1F 00 00 in hex. `bytes` must not exceed
  // 4, the width of the value.
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  // Exactly four characters are copied, hence the trailing space in "fmt ".
  out.insert(out.end(), tag, tag + 4);
}

inline std::vector<std::uint8_t> MakeWav(const WavSpec& spec) {
  // Bytes per frame over all channels: the defaults give 1 * 16 / 8 = 2, so 4000 frames take 8000
  // bytes.
  const std::uint32_t block = static_cast<std::uint32_t>(spec.channels * spec.bitsPerSample / 8);
  const std::uint32_t dataBytes = block * static_cast<std::uint32_t>(spec.frames);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutLe(out, 0, 4);  // patched below
  PutTag(out, "WAVE");
  if (spec.listChunkFirst) {
    PutTag(out, "LIST");
    // The size leaves out the pad byte, which a reader must skip to find the next chunk.
    PutLe(out, 3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
  }
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, spec.format, 2);
  PutLe(out, static_cast<std::uint32_t>(spec.channels), 2);
  PutLe(out, static_cast<std::uint32_t>(spec.sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(spec.sampleRate) * block, 4);
  PutLe(out, block, 2);
  PutLe(out, static_cast<std::uint32_t>(spec.bitsPerSample), 2);
  PutTag(out, "data");
  PutLe(out, spec.claimedDataBytes ? spec.claimedDataBytes : dataBytes, 4);
  // 8-bit samples are unsigned with silence at 128; wider ones are signed, with silence at 0.
  out.resize(out.size() + dataBytes, spec.bitsPerSample == 8 ? 128 : 0);
  // Leaves out the "RIFF" tag and this field itself: the defaults make 44 + 8000 bytes, so 8036 is
  // stored.
  const std::uint32_t riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i)
    out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riffSize >> (8 * i));
  return out;
}

}  // namespace engine::test
