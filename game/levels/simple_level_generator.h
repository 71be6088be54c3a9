#pragma once

#include "engine/core/ref.h"
#include "game/levels/level_generator.h"
#include "game/levels/template_level_data.h"

namespace flockguard {

// Builds a template level: one object made from the level's template, destroyed at clean-up.
class SimpleLevelGenerator final : public LevelGenerator<TemplateLevelData> {
  FG_REFLECTED(SimpleLevelGenerator, LevelGeneratorBase)

 public:
  engine::GameObject* Level() const { return level_.get(); }

 protected:
  void OnGenerated(const TemplateLevelData& level) override;
  void OnCleanUp() override;

 private:
  engine::Ref<engine::GameObject> level_;
};

}  // namespace flockguard
