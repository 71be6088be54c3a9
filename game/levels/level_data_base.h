#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"
#include "game/levels/i_level_extension_data.h"

namespace flockguard {

// One entry of a level's additions.
struct AdditionData {
  FG_RECORD(AdditionData)

  std::shared_ptr<ILevelExtensionData> extensionData;
};

// A level of the level loop, as designers list it in LevelsConfig; its kind says which
// generator builds it.
class LevelDataBase : public engine::Asset {
  FG_REFLECTED(LevelDataBase, engine::Asset)

 public:
  std::vector<AdditionData> additionsData;

 protected:
  LevelDataBase() = default;
};

}  // namespace flockguard
