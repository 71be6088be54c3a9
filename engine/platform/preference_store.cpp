/*
 * Serves preferences from an in-memory map and writes changes through to an SQLite file. A setter
 * goes through Change, which updates values_ and records the change in unsaved_, then Commit,
 * which hands unsaved_ to connection_ and clears it only once the write has succeeded. Without a
 * connection, or after a failed write, the same batch waits for the next setter, Retry or the
 * destructor. Retry also reopens the file when there is no connection, and Use lays unsaved_ over
 * what was read, so memory keeps the newer values.
 */
#include "engine/platform/preference_store.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/store_replacement.h"

namespace engine {
namespace {

// How many keys a log message about unsaved changes names.
constexpr std::size_t kKeysNamedInTheLog = 3;

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset, so the password database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  Log::Warning("Preferences: no home folder known, keeping them under the working folder");
  return std::filesystem::current_path();
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(file));
  PreferenceFile::Opened opened = store->OpenFile(true);
  if (opened.opening == PreferenceFile::Opening::Ready) {
    store->Use(opened);
    return store;
  }
  store->problem_ = opened.problem ? std::move(opened.problem)
                                   : StoreProblem{StoreProblemKind::Failed,
                                                  "it is damaged and cannot be replaced"};
  // connection_ stays null here, which is what makes Retry open the file again later.
  store->values_ = ReadStoreAsItIs(file);
  Log::Error(
      "Preferences: cannot write {} ({}); playing on with the {} value(s) read from it, and "
      "holding every change in memory until it can be written",
      file.string(), store->problem_.reason, store->values_.size());
  return store;
}

std::filesystem::path PreferenceStore::DefaultPath(std::string_view appName) {
  const std::filesystem::path fileName = "prefs.sqlite3";
  // Relative values of XDG variables are to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME");
      data && std::filesystem::path(data).is_absolute()) {
    // appName must be relative, since joining an absolute path discards the folder before it.
    return std::filesystem::path(data) / appName / fileName;
  }
  return HomeFolder() / ".local" / "share" / appName / fileName;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
  // The last chance for what is held: the game is quitting, perhaps after the disk got room.
  if (HasUnsavedChanges()) Retry();
  if (HasUnsavedChanges()) {
    Log::Error("Preferences: {} change(s) ({}) never reached {} ({})", unsaved_.keys.size(),
               DescribeUnsaved(), file_.string(), problem_.reason);
  }
}

PreferenceFile::Opened PreferenceStore::OpenFile(bool waitForLock) {
  PreferenceFile::Opened opened;
  // A complete fresh store waiting beside the file must go in first: changes written to the old
  // file would be lost when the swap came later.
  if (!FinishInterruptedReplacement(file_, opened.problem)) return opened;
  opened = PreferenceFile::OpenForWriting(file_, waitForLock);
  if (opened.opening == PreferenceFile::Opening::Damaged)
    opened = ReplaceUnusableStore(file_, waitForLock);
  return opened;
}

void PreferenceStore::Use(PreferenceFile::Opened& opened) {
  connection_ = std::move(opened.file);
  values_ = std::move(opened.values);
  // The order matters: the held clear wipes what was read, then the held keys go over it. With a =
  // 1 and b = 2 read, clearAll set and c = 3 held, only c is left.
  if (unsaved_.clearAll) values_.clear();
  for (const auto& [key, value] : unsaved_.keys) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else if (const auto found = values_.find(key); found != values_.end()) {
      values_.erase(found);
    }
  }
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  // get_if gives null for another kind, so HasKey can be true while a getter returns its fallback.
  // The result points into values_, so use it before the next change.
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int64_t PreferenceStore::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_)
    keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool PreferenceStore::SetInt(std::string_view key, std::int64_t value) {
  Change(key, PreferenceValue(value));
  return Commit();
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  Change(key, PreferenceValue(value));
  return Commit();
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Change(key, PreferenceValue(std::string(value)));
  return Commit();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  Change(key, std::nullopt);
  return Commit();
}

bool PreferenceStore::DeleteAll() {
  values_.clear();
  // Held changes made before the clear are moot; those made later are applied after it, as in Use.
  unsaved_.keys.clear();
  unsaved_.clearAll = true;
  return Commit();
}

// A nullopt value means deletion. It is recorded even when values_ lacks the key, and it overrides
// a held set: setting a to 5 and then deleting it inside one transaction leaves a single nullopt
// under a to write.
void PreferenceStore::Change(std::string_view key, std::optional<PreferenceValue> value) {
  if (value) {
    if (const auto found = values_.find(key); found != values_.end()) {
      // Copied, not moved: unsaved_ takes the same value below.
      found->second = *value;
    } else {
      values_.emplace(std::string(key), *value);
    }
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  if (const auto found = unsaved_.keys.find(key); found != unsaved_.keys.end()) {
    found->second = std::move(value);
  } else {
    unsaved_.keys.emplace(std::string(key), std::move(value));
  }
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
  ++store_.openTransactions_;
}

PreferenceStore::Transaction::~Transaction() {
  // Lowered before Commit, which refuses to write above zero: of two nested scopes the inner one
  // goes from 2 to 1 and writes nothing, the outer from 1 to 0 and writes.
  --store_.openTransactions_;
  store_.Commit();
}

bool PreferenceStore::Commit() {
  if (openTransactions_ > 0) return false;
  return WriteUnsaved(true, true);
}

bool PreferenceStore::Retry() {
  if (!connection_) {
    PreferenceFile::Opened opened = OpenFile(false);
    if (opened.opening != PreferenceFile::Opening::Ready) {
      // Compared before problem_ is replaced, so tries that keep meeting the same kind of problem
      // do not repeat the warning.
      if (opened.problem.kind != problem_.kind) {
        Log::Warning("Preferences: still cannot write {} ({})", file_.string(),
                     opened.problem.reason);
      }
      if (opened.problem) problem_ = std::move(opened.problem);
      return false;
    }
    Use(opened);
  }
  return WriteUnsaved(false, false);
}

void PreferenceStore::RetryWhenDue(std::chrono::steady_clock::time_point now) {
  // A problem alone is enough to go on: with nothing held, Retry still tries to reopen the file.
  if (!problem_ && !HasUnsavedChanges()) return;
  if (nextRetry_ && now < *nextRetry_) return;
  if (Retry()) {
    nextRetry_.reset();
  } else {
    nextRetry_ = now + kRetryInterval;
  }
}

bool PreferenceStore::WriteUnsaved(bool waitForLock, bool reportFailure) {
  // Starts as the known problem, so that without a connection, when Write is not called, the log
  // still has a reason.
  StoreProblem problem = problem_;
  if (connection_ && (unsaved_.empty() || connection_->Write(unsaved_, waitForLock, problem))) {
    if (problem_) {
      Log::Info("Preferences: {} can be written again; wrote the {} change(s) held in memory",
                file_.string(), unsaved_.keys.size() + (unsaved_.clearAll ? 1 : 0));
    }
    unsaved_ = {};
    problem_ = {};
    return true;
  }
  if (reportFailure) {
    Log::Error("Preferences: could not write {} to {} ({}); held in memory until it can be",
               DescribeUnsaved(), file_.string(), problem.reason);
    // The next frame's try may find room that this one did not.
    nextRetry_.reset();
  } else if (problem.kind != problem_.kind) {
    Log::Warning("Preferences: still cannot write {} ({})", file_.string(), problem.reason);
  }
  problem_ = std::move(problem);
  return false;
}

// With clearAll and keys a to e met in that order, this gives "the deletion of every value, 'a',
// 'b', 'c' and 2 more"; with exactly three keys the loop ends before adding a remainder.
std::string PreferenceStore::DescribeUnsaved() const {
  std::string description = unsaved_.clearAll ? "the deletion of every value" : "";
  std::size_t named = 0;
  for (const auto& [key, value] : unsaved_.keys) {
    if (named == kKeysNamedInTheLog) {
      description += fmt::format(" and {} more", unsaved_.keys.size() - named);
      break;
    }
    description += fmt::format("{}'{}'", description.empty() ? "" : ", ", key);
    ++named;
  }
  return description;
}

}  // namespace engine
