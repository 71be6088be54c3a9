#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "game/levels/i_level_extension_data.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace flockguard {

// A backdrop made from `Template` while its level is played.
class Background final : public ILevelExtensionData {
  FG_REFLECTED(Background, ILevelExtensionData)

 public:
  void Apply() override;
  void Clear() override;

  std::shared_ptr<engine::Template> backgroundTemplate;

 private:
  engine::Ref<engine::GameObject> made_;
};

}  // namespace flockguard
