#pragma once

#include <memory>

#include "game/framework/object_config.h"
#include "game/persistence/saving_type.h"

namespace flockguard {

// Which backend keeps saved values; a new one keeps them in the preference store.
class SaveConfig final : public ObjectConfig<SaveConfig> {
  FG_REFLECTED(SaveConfig, ObjectConfig<SaveConfig>)

 public:
  SaveConfig();

  std::unique_ptr<ISavingType> savingBackend;
};

}  // namespace flockguard
