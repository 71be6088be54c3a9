#pragma once

#include <memory>

#include "game/levels/level_data_base.h"

namespace engine {
class Template;
}

namespace flockguard {

// A level that is one object template, built whole by SimpleLevelGenerator.
class TemplateLevelData final : public LevelDataBase {
  FG_REFLECTED(TemplateLevelData, LevelDataBase)

 public:
  std::shared_ptr<engine::Template> levelTemplate;
};

}  // namespace flockguard
