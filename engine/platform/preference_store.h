#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SalvagedRow;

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
  using Value = std::variant<std::int64_t, float, std::string>;
  // Lets lookups by string_view go without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  enum class Opening { Ready, Damaged, Failed };

  explicit PreferenceStore(std::filesystem::path file);
  // `damage` says what SQLite found wrong when the result is Damaged.
  Opening Connect(std::string& damage);
  Opening LoadValues(std::string& damage);
  static std::unique_ptr<PreferenceStore> ReplaceDamaged(const std::filesystem::path& file,
                                                         const std::string& damage);
  // Writes the rows salvaged from a damaged store; the number written.
  std::size_t Restore(const std::vector<SalvagedRow>& rows);
  bool Write(std::string_view key, Value value);
  bool Commit(sqlite3_stmt* statement, int bindResult, std::string_view key,
              std::string_view action);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
