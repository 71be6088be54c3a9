#include "game/persistence/prefs_saving_type.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

constexpr std::string_view kKeysCount = "ss.keysCount";

std::string IndexKey(int index) {
  return fmt::format("ss.{}", index);
}
std::string MarkKey(std::string_view key) {
  return fmt::format("ss i.{}", key);
}

// The count of registered keys, read once per store put in use and then kept in step with it.
struct CachedCount {
  std::optional<std::uint64_t> generation;  // of engine::Preferences when it was read
  int count = 0;
};
CachedCount& Cached() {
  static CachedCount cached;
  return cached;
}

// Reads an integer that the store may hold as a wider value; anything out of range is another
// kind for a 32-bit reader.
int ReadInt(const engine::PreferenceStore& store, std::string_view key, int defaultValue) {
  const std::int64_t value = store.GetInt(key, defaultValue);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(value);
}

}  // namespace

FG_DEFINE_TYPE(ISavingType) {}
FG_DEFINE_TYPE(PrefsSavingType) {}

engine::PreferenceStore& PrefsSavingType::Store() {
  engine::PreferenceStore* store = engine::Preferences::Current();
  if (store == nullptr) throw std::logic_error("no preference store is open");
  return *store;
}

int PrefsSavingType::KeysCount() {
  CachedCount& cached = Cached();
  if (cached.generation != engine::Preferences::Generation()) {
    cached.count = ReadInt(Store(), kKeysCount, 0);
    cached.generation = engine::Preferences::Generation();
  }
  return cached.count;
}

void PrefsSavingType::SetKeysCount(int count) {
  KeysCount();  // binds the cache to the current store
  Cached().count = count;
  Store().SetInt(kKeysCount, count);
}

void PrefsSavingType::Register(std::string_view key) {
  const std::string mark = MarkKey(key);
  if (Store().HasKey(mark)) return;
  const int count = KeysCount() + 1;
  SetKeysCount(count);
  Store().SetInt(mark, count - 1);
  Store().SetString(IndexKey(count - 1), key);
}

// A value and the registry keys that name it reach the file together, so that a kill between
// them cannot leave a count that names a key never written.
void PrefsSavingType::SaveInt(std::string_view key, int value) {
  const engine::PreferenceStore::Transaction together(Store());
  Store().SetInt(key, value);
  Register(key);
}

void PrefsSavingType::SaveFloat(std::string_view key, float value) {
  const engine::PreferenceStore::Transaction together(Store());
  Store().SetFloat(key, value);
  Register(key);
}

void PrefsSavingType::SaveText(std::string_view key, std::string_view value) {
  const engine::PreferenceStore::Transaction together(Store());
  Store().SetString(key, value);
  Register(key);
}

int PrefsSavingType::LoadInt(std::string_view key, int defaultValue) {
  return ReadInt(Store(), key, defaultValue);
}

float PrefsSavingType::LoadFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

std::string PrefsSavingType::LoadText(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

bool PrefsSavingType::HasKey(std::string_view key) {
  return Store().HasKey(key);
}

void PrefsSavingType::DeleteKey(std::string_view key) {
  const engine::PreferenceStore::Transaction together(Store());
  Store().DeleteKey(key);
  Store().SetInt(MarkKey(key), -1);
}

void PrefsSavingType::DeleteAll() {
  Store().DeleteAll();
  Cached().generation = engine::Preferences::Generation();
  Cached().count = 0;
}

std::string PrefsSavingType::LoadRaw(std::string_view key) {
  // The kind is told by reading with two defaults: only a stored value ignores both.
  const int a = LoadInt(key, -1);
  const int b = LoadInt(key, -2);
  if (a != -1 || b != -2) return std::to_string(a != -1 ? a : b);
  const float c = LoadFloat(key, -1);
  const float d = LoadFloat(key, -2);
  if (c != -1) return fmt::format("{}", c);
  if (d == -2) return LoadText(key, {});
  return fmt::format("{}", d);
}

void PrefsSavingType::SaveRaw(std::string_view key, std::string_view value) {
  const char* begin = value.data();
  const char* end = value.data() + value.size();
  int asInt = 0;
  if (auto [at, error] = std::from_chars(begin, end, asInt);
      error == std::errc() && at == end && !value.empty()) {
    Store().SetInt(key, asInt);
    return;
  }
  float asFloat = 0;
  if (auto [at, error] = std::from_chars(begin, end, asFloat);
      error == std::errc() && at == end && !value.empty()) {
    Store().SetFloat(key, asFloat);
    return;
  }
  Store().SetString(key, value);
}

std::vector<std::string> PrefsSavingType::GetAllKeys() {
  std::vector<std::string> keys;
  for (int n = 0; n < KeysCount(); ++n) {
    std::string key = Store().GetString(IndexKey(n), {});
    if (ReadInt(Store(), MarkKey(key), 0) >= 0) keys.push_back(std::move(key));
  }
  return keys;
}

void PrefsSavingType::BeginTransaction() {
  transactions_.push_back(std::make_unique<engine::PreferenceStore::Transaction>(Store()));
}

void PrefsSavingType::EndTransaction() {
  if (transactions_.empty()) throw std::logic_error("EndTransaction without a BeginTransaction");
  transactions_.pop_back();
}

}  // namespace flockguard
