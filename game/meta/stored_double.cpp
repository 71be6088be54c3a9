/*
 * Keeps doubles in the save system as decimal text. Save formats the value; Load parses it and
 * falls back to the caller's default when the key is absent or the text is not a number, logging
 * only the second case.
 */
#include "game/meta/stored_double.h"

#include <array>
#include <charconv>
#include <set>

#include "engine/log/log.h"
#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

// from_chars stops at the first character it cannot use, so the test against end refuses trailing
// text: "12x" yields 12 but fails.
bool ParseDouble(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end;
}

// Each unreadable key is told once per run: counters read these on every frame.
bool FirstReport(std::string_view key) {
  static std::set<std::string, std::less<>> reported;
  // The second member is true only when the key was newly inserted.
  return reported.emplace(key).second;
}

}  // namespace

double StoredDouble::Load(std::string_view key, double defaultValue) {
  if (!SaveSystem::HasKey(key)) return defaultValue;
  const std::string text = SaveSystem::LoadRaw(key);
  double value = 0;
  if (ParseDouble(text, value)) return value;
  if (FirstReport(key))
    engine::Log::Error("The saved value under '{}' is not a number ('{}'); {} is used", key, text,
                       Format(defaultValue));
  return defaultValue;
}

void StoredDouble::Save(std::string_view key, double value) {
  SaveSystem::Save(key, Format(value));
}

std::string StoredDouble::Format(double value) {
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 hold
  // any value and error needs no test.
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

}  // namespace flockguard
