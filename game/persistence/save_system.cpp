/*
 * Finds the backend that SaveSystem's templates work on, and reports stored values that cannot be
 * read.
 */
#include "game/persistence/save_system.h"

#include "engine/log/log.h"
#include "game/persistence/save_config.h"

namespace flockguard {

ISavingType& SaveSystem::Backend() {
  // Looked up on each call, but a Transaction keeps the reference it began with, so the backend
  // must not be replaced while one lives.
  std::unique_ptr<ISavingType>& backend = SaveConfig::Instance().savingBackend;
  if (!backend) throw ConfigError("SaveConfig has no SavingBackend");
  return *backend;
}

bool SaveSystem::Refuse(std::string_view key, const std::string& why) {
  engine::Log::Error("The saved value under '{}' cannot be read and its default is used: {}", key,
                     why);
  return false;
}

}  // namespace flockguard
