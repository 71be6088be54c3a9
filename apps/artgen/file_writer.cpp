/*
 * Saves bytes by filling a ".partial" sibling and renaming it over the target once the stream has
 * closed without error.
 */
#include "apps/artgen/file_writer.h"

#include <fstream>

namespace flockguard::artgen {

bool WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                    std::string& error) {
  std::error_code failure;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) {
    error = "cannot make the folder " + file.parent_path().string() + ": " + failure.message();
    return false;
  }
  std::filesystem::path temporary = file;
  temporary += ".partial";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only here; the stream has to
  // be tested after this and before the rename.
  out.close();
  if (out) std::filesystem::rename(temporary, file, failure);
  if (!out || failure) {
    error = "cannot write " + file.string() + (failure ? ": " + failure.message() : "");
    // The message is already built, so `failure` can be reused here.
    std::filesystem::remove(temporary, failure);
    return false;
  }
  return true;
}

}  // namespace flockguard::artgen
