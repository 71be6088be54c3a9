#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace flockguard::artgen {

// Writes `bytes` to `file` through a temporary beside it, so that a failed write leaves any old
// file whole; makes the folder if needed. False, with `error` naming the file, when it cannot.
bool WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                    std::string& error);

}  // namespace flockguard::artgen
