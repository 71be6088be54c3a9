#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/preference_file.h"
#include "engine/platform/store_problem.h"

namespace engine {

// Integer, float and text values under text keys, kept in an SQLite file. Every value is also held
// in memory, so reads never touch the disk. A write reaches the file before it returns; one the
// file cannot take now (a full disk, a folder that cannot be written, another program's lock)
// stays in memory, goes with the next write and is tried again by Retry: it is never dropped.
// Reading a missing key, or a key holding another kind, gives the caller's default.
//
// Not thread-safe: the game reads and writes preferences from its main thread.
class PreferenceStore {
 public:
  // Opens or creates the store in `file`, creating missing folders, and always gives a store. A
  // file SQLite finds damaged, or one of a newer format than this build writes, is replaced by a
  // fresh store with every value that can still be read from it and kept under a new name (see
  // store_replacement.h). A file that cannot be written is read as far as it can be and left as
  // it is: the store holds its values and every change in memory, and problem() says why, until
  // a Retry finds the file writable.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);

  // $XDG_DATA_HOME/<appName>/prefs.sqlite3, else $HOME/.local/share/<appName>/prefs.sqlite3.
  static std::filesystem::path DefaultPath(std::string_view appName);

  // Tries once more to write what is held, and logs what never reached the file.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // A value of another kind under the key is replaced. Each returns true when the change is in
  // the file, false when it is held in memory: for a later try (logged with the reason), or
  // until the transaction scope around it ends.
  bool SetInt(std::string_view key, std::int64_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  bool HasKey(std::string_view key) const;
  // In byte order of their UTF-8 text.
  std::vector<std::string> Keys() const;

  // While one lives, writes wait in memory; when the outermost ends they go to the file in one
  // transaction, so that a crash keeps all of them or none (a value and the registry keys naming
  // it, a price and what it bought).
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PreferenceStore& store_;
  };

  // What keeps the file from being written; none once the last write or try reached it.
  const StoreProblem& problem() const { return problem_; }
  // Whether some changes are held in memory only.
  bool HasUnsavedChanges() const { return !unsaved_.empty(); }

  // Tries now to write the changes held in memory, reopening the file first if it could not be
  // written, without waiting for another program's lock. True once everything is in the file.
  bool Retry();
  // Retries when one is due: at the first call after a failure, then once per kRetryInterval.
  void RetryWhenDue(std::chrono::steady_clock::time_point now);
  static constexpr std::chrono::seconds kRetryInterval{1};

  const std::filesystem::path& file() const { return file_; }

 private:
  explicit PreferenceStore(std::filesystem::path file);
  // The file opened for writing, after finishing a replacement an earlier run left half done, or
  // replacing it when it is unusable.
  PreferenceFile::Opened OpenFile(bool waitForLock);
  // Writes to `opened` from now on; its values, with the changes held in memory over them.
  void Use(PreferenceFile::Opened& opened);
  void Change(std::string_view key, std::optional<PreferenceValue> value);
  // Writes the changes held in memory, unless a transaction is open.
  bool Commit();
  bool WriteUnsaved(bool waitForLock, bool reportFailure);
  // The changes held in memory, for the log: "'a', 'b' and 3 more".
  std::string DescribeUnsaved() const;
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path file_;
  PreferenceValues values_;
  PreferenceChanges unsaved_;
  std::unique_ptr<PreferenceFile> connection_;  // none while the file cannot be written
  StoreProblem problem_;
  int openTransactions_ = 0;
  std::optional<std::chrono::steady_clock::time_point> nextRetry_;  // none: the next call
};

}  // namespace engine
