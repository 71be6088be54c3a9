/*
 * Builds a level as one object made from its template and destroys that object at clean-up,
 * holding it by handle in between.
 */
#include "game/levels/simple_level_generator.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SimpleLevelGenerator) {}

void SimpleLevelGenerator::OnGenerated(const TemplateLevelData& level) {
  if (level.levelTemplate == nullptr) {
    engine::Log::Warning("Level '{}' has no Template; SimpleLevelGenerator builds nothing",
                         level.path());
    // Only the object is skipped: LevelGenerator::Generate goes on to swap the additions.
    return;
  }
  level_ = engine::Instantiate(*level.levelTemplate);
}

void SimpleLevelGenerator::OnCleanUp() {
  // The object may already be gone, in which case there is nothing to destroy.
  if (level_) engine::Destroy(level_.get());
  level_ = nullptr;
}

}  // namespace flockguard
