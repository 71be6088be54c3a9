#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "game/abilities/ability.h"

namespace engine {
class Template;
}

namespace flockguard {

class MinesField;

// The mine hand: pressed with a full charge it makes a field of mines under the pointer, drags
// it over the level and lays it where the pointer is released.
class MinesHandAbility final : public Ability {
  FG_REFLECTED(MinesHandAbility, Ability)

 public:
  void MousePointDownMove() override;
  void MousePointDragMove() override;
  void MousePointUpMove() override;

  MinesField* SpawnedField() const { return spawnedField_.get(); }

  std::shared_ptr<engine::Template> minesFieldTemplate;

 private:
  MinesField* SpawnField(const engine::Vector3& point);

  engine::Ref<MinesField> spawnedField_;
};

}  // namespace flockguard
