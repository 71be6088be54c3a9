#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/platform/store_problem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SalvagedRow;

using PreferenceValue = std::variant<std::int64_t, float, std::string>;

// Lets lookups by string_view go without building a std::string.
struct PreferenceKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using PreferenceValues =
    std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;

// Changes not in the file yet: each key set to its value, or deleted (nullopt), after emptying
// the whole store when `clearAll`.
struct PreferenceChanges {
  bool clearAll = false;
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;

  bool empty() const { return !clearAll && keys.empty(); }
};

// One SQLite connection to a preference file, in the layout this build writes.
class PreferenceFile {
 public:
  enum class Opening { Ready, Damaged, Failed };
  struct Opened {
    Opening opening = Opening::Failed;
    std::unique_ptr<PreferenceFile> file;  // Ready
    PreferenceValues values;               // Ready: every value in the file
    std::string damage;                    // Damaged: what is wrong with it
    StoreProblem problem;                  // Failed: why it cannot be written
  };

  // Opens `path` to read and write, making it and its folders when missing, and reads its values.
  // A file SQLite finds damaged (failing its quick check, truncated, or no database at all), or
  // one of a format newer than this build writes, is Damaged; one that cannot be written is
  // Failed. Either is found out before anything writes to it. `waitForLock`: whether to wait for
  // another program's lock (up to a second) rather than fail at once.
  static Opened OpenForWriting(const std::filesystem::path& path, bool waitForLock);

  // Makes a new store file at `path` holding `rows`, written in one transaction and synced, with
  // no log or journal left beside it. The number of rows written, or nothing with `problem` set.
  static std::optional<std::size_t> Build(const std::filesystem::path& path,
                                          const std::vector<SalvagedRow>& rows,
                                          StoreProblem& problem);

  // The values among salvaged rows; rows of a kind this build does not know are left out, with a
  // warning naming the key and `from`.
  static PreferenceValues ValuesOf(const std::vector<SalvagedRow>& rows,
                                   const std::filesystem::path& from);

  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  // Writes every change in one transaction, so the file holds all of them or none.
  bool Write(const PreferenceChanges& changes, bool waitForLock, StoreProblem& problem);

 private:
  explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}
  // Connects and checks; Ready leaves the statements prepared.
  Opening Connect(bool waitForLock, std::string& damage, StoreProblem& problem);
  Opening LoadValues(PreferenceValues& values, std::string& damage, StoreProblem& problem);
  // The result of running `statement` once, with SQLITE_DONE as SQLITE_OK.
  int Run(sqlite3_stmt* statement);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
