#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/preference_file.h"

namespace engine {

// Integer, float and text values under text keys, kept in an SQLite file. Every value is also held
// in memory, so reads never touch the disk; every write is committed to the file before it
// returns. Reading a missing key, or a key holding another kind, gives the caller's default.
//
// Not thread-safe: the game reads and writes preferences from its main thread.
class PreferenceStore {
 public:
  // Opens or creates the store in `file`, creating missing folders. A file SQLite finds damaged
  // (failing its quick check, truncated, or no database at all), or one of a format newer than
  // this build writes, is moved aside under a name logged with the time in it, and a fresh store
  // is made with every value that could still be read from it. Logs an error naming the file and
  // returns null if it cannot be opened (or the damaged file cannot be moved); an existing file is
  // never altered in that case.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);

  // $XDG_DATA_HOME/<appName>/prefs.sqlite3, else $HOME/.local/share/<appName>/prefs.sqlite3.
  static std::filesystem::path DefaultPath(std::string_view appName);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Each returns false, logging an error naming the key, when the file could not be written; the
  // previous value then stays, in memory and on disk. A value of another kind is replaced.
  bool SetInt(std::string_view key, std::int64_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();
  // In byte order of their UTF-8 text.
  std::vector<std::string> Keys() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  explicit PreferenceStore(std::filesystem::path file);
  static PreferenceFile::Opened ReplaceDamaged(const std::filesystem::path& file,
                                               const std::string& damage);
  // Writes the change to the file; only then to memory.
  bool Write(std::string_view key, std::optional<PreferenceValue> value);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  PreferenceValues values_;
  std::unique_ptr<PreferenceFile> connection_;
};

}  // namespace engine
