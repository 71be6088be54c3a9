#include "engine/platform/preference_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/damaged_store.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  Log::Warning("Preferences: no home folder known, keeping them under the working folder");
  return std::filesystem::current_path();
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  PreferenceFile::Opened opened = PreferenceFile::OpenForWriting(file, true);
  if (opened.opening == PreferenceFile::Opening::Damaged)
    opened = ReplaceDamaged(file, opened.damage);
  if (opened.opening != PreferenceFile::Opening::Ready) {
    if (opened.problem) {
      Log::Error("Preferences: cannot open {}: {}", file.string(), opened.problem.reason);
    }
    return nullptr;
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(file));
  store->connection_ = std::move(opened.file);
  store->values_ = std::move(opened.values);
  return store;
}

PreferenceFile::Opened PreferenceStore::ReplaceDamaged(const std::filesystem::path& file,
                                                       const std::string& damage) {
  std::string error;
  const std::optional<std::filesystem::path> moved = MoveDamagedStoreAside(file, error);
  if (!moved) {
    Log::Error("Preferences: {} is damaged ({}) and is left as it is, without preferences: {}",
               file.string(), damage, error);
    return {};
  }
  const std::vector<SalvagedRow> rows = SalvagePreferenceRows(*moved);
  StoreProblem problem;
  const std::optional<std::size_t> restored = PreferenceFile::Build(file, rows, problem);
  if (!restored) {
    Log::Error("Preferences: {} was damaged ({}) and moved to {}; no fresh store could be made: {}",
               file.string(), damage, moved->string(), problem.reason);
    return {};
  }
  Log::Error(
      "Preferences: {} was damaged ({}); moved it to {} and started a fresh store with the {} "
      "value(s) that could still be read from it",
      file.string(), damage, moved->string(), *restored);
  return PreferenceFile::OpenForWriting(file, true);
}

std::filesystem::path PreferenceStore::DefaultPath(std::string_view appName) {
  const std::filesystem::path fileName = "prefs.sqlite3";
  // Relative values of XDG variables are to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME");
      data && std::filesystem::path(data).is_absolute()) {
    return std::filesystem::path(data) / appName / fileName;
  }
  return HomeFolder() / ".local" / "share" / appName / fileName;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() = default;

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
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
  return Write(key, PreferenceValue(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Write(key, PreferenceValue(value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, PreferenceValue(std::string(value)));
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  return Write(key, std::nullopt);
}

bool PreferenceStore::DeleteAll() {
  PreferenceChanges everything;
  everything.clearAll = true;
  StoreProblem problem;
  if (!connection_->Write(everything, true, problem)) {
    Log::Error("Preferences: could not delete every value in {}: {}", file_.string(),
               problem.reason);
    return false;
  }
  values_.clear();
  return true;
}

bool PreferenceStore::Write(std::string_view key, std::optional<PreferenceValue> value) {
  PreferenceChanges change;
  change.keys.emplace(std::string(key), value);
  StoreProblem problem;
  if (!connection_->Write(change, true, problem)) {
    Log::Error("Preferences: could not {} '{}' in {}: {}", value ? "save" : "delete", key,
               file_.string(), problem.reason);
    return false;
  }
  if (value) {
    values_.insert_or_assign(std::string(key), std::move(*value));
  } else if (const auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  return true;
}

}  // namespace engine
