/*
 * Reads and writes the level loop's counters straight through the save system, with no copy held
 * here. Attempt counts and the skin are ints with a default of 0, while the level number goes
 * through StoredDouble.
 */
#include "game/meta/global_parameters.h"

#include "game/meta/stored_double.h"
#include "game/persistence/save_system.h"

namespace flockguard {

std::string GlobalParameters::AttemptCountKey(int levelIndex) {
  // Index 7 gives "ATTEMPT_COUNT_7". Another prefix would lose sight of the counts already saved.
  return "ATTEMPT_COUNT_" + std::to_string(levelIndex);
}

int GlobalParameters::AttemptCount(int levelIndex) {
  return SaveSystem::Load(AttemptCountKey(levelIndex), 0);
}

void GlobalParameters::SetAttemptCount(int levelIndex, int value) {
  SaveSystem::Save(AttemptCountKey(levelIndex), value);
}

int GlobalParameters::SkinID() {
  return SaveSystem::Load(kSkinIdKey, 0);
}

void GlobalParameters::SetSkinID(int value) {
  SaveSystem::Save(kSkinIdKey, value);
}

double GlobalParameters::DoubleLevelNumber() {
  return StoredDouble::Load(kDoubleLevelNumberKey, 1);
}

void GlobalParameters::SetDoubleLevelNumber(double value) {
  StoredDouble::Save(kDoubleLevelNumberKey, value);
}

}  // namespace flockguard
