/*
 * Reads the channel count, sample rate and length of an Ogg Vorbis stream in memory through
 * stb_vorbis.
 */
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/sound_info.h"

namespace engine {

std::optional<SoundInfo> ReadOggInfo(std::span<const std::uint8_t> bytes, std::string& error) {
  int code = 0;
  stb_vorbis* stream =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
  if (stream == nullptr) {
    error = "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    return std::nullopt;
  }
  const stb_vorbis_info header = stb_vorbis_get_info(stream);
  const unsigned samples = stb_vorbis_stream_length_in_samples(stream);
  SoundInfo info{header.channels, static_cast<int>(header.sample_rate), 0};
  // The sample count is per channel, so 66150 samples at 44100 Hz last 1.5 s whatever the channel
  // count. A rate of 0 leaves the length at 0 instead of dividing by it.
  if (info.sampleRate > 0) info.lengthSeconds = static_cast<double>(samples) / info.sampleRate;
  stb_vorbis_close(stream);
  return info;
}

}  // namespace engine
