/*
 * Makes the save backend a reflected setting, with the preference store already in place in a
 * newly built config.
 */
#include "game/persistence/save_config.h"

#include "engine/reflect/type_builder.h"
#include "game/persistence/prefs_saving_type.h"

namespace flockguard {

FG_DEFINE_TYPE(SaveConfig) {
  type.Field("SavingBackend", &SaveConfig::savingBackend);
}

SaveConfig::SaveConfig() : savingBackend(std::make_unique<PrefsSavingType>()) {}

}  // namespace flockguard
