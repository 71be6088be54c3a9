/*
 * Asks for the current preference store on each call and keeps no state, so a store put in use
 * later takes effect at the next call.
 */
#include "game/audio/stored_switch.h"

#include "engine/log/log.h"
#include "engine/platform/preferences.h"

namespace flockguard {

bool StoredSwitch::Read(std::string_view key) {
  const engine::PreferenceStore* store = engine::Preferences::Current();
  // Only exactly 1 is on; a stored 2 reads as off.
  return store == nullptr || store->GetInt(key, 1) == 1;
}

void StoredSwitch::Write(std::string_view owner, std::string_view key, bool on) {
  engine::PreferenceStore* store = engine::Preferences::Current();
  if (store == nullptr) {
    engine::Log::Warning("{}: no preference store is in use, so '{}' is not stored", owner, key);
    return;
  }
  store->SetInt(key, on ? 1 : 0);
}

}  // namespace flockguard
