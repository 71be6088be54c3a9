#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/synth/pcm_buffer.h"

namespace flockguard::synth {

// A RIFF/WAVE file of 16-bit mono PCM; samples beyond -1..1 are clipped.
std::vector<std::uint8_t> EncodeWav16(const PcmBuffer& buffer);
// False, with `error` naming the file, when it cannot be written.
bool WriteWav16(const std::filesystem::path& file, const PcmBuffer& buffer, std::string& error);

}  // namespace flockguard::synth
