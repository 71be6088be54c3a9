/*
 * Keeps a bool in the save system as one of two words. Saving writes the word; loading lowercases
 * the text it gets back before comparing, so "TRUE" and "true" both read as true.
 */
#include "game/meta/stored_flag.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/log/log.h"
#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

std::string Lowered(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so the bytes pass through
  // unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const char* Word(bool value) {
  return value ? "True" : "False";
}

}  // namespace

bool StoredFlag::Load(std::string_view key, bool defaultValue) {
  // The default goes in as its own word, so a missing key returns that word and is read below
  // without a warning.
  const std::string text = SaveSystem::Load<std::string>(key, Word(defaultValue));
  const std::string word = Lowered(text);
  if (word == "true") return true;
  if (word == "false") return false;
  engine::Log::Warning("stored flag '{}' holds '{}', not True or False; using {}", key, text,
                       Word(defaultValue));
  return defaultValue;
}

void StoredFlag::Save(std::string_view key, bool value) {
  SaveSystem::Save(key, std::string(Word(value)));
}

}  // namespace flockguard
