#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// A temp folder for one fuzzing process, removed when it ends normally.
class FuzzFolder {
 public:
  FuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fg-fuzz-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The game's content folder copied under `folder`, so that documents may name its templates and
// assets without the fuzzer ever touching the repository.
inline std::filesystem::path CopyContent(const std::filesystem::path& folder) {
  const std::filesystem::path copy = folder / "content";
  std::filesystem::copy(FG_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
  return copy;
}

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
