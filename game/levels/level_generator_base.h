#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace flockguard {

class LevelDataBase;

// Builds a level of the level loop into the scene, and takes it away again.
class LevelGeneratorBase : public engine::Behaviour {
  FG_REFLECTED(LevelGeneratorBase, engine::Behaviour)

 public:
  virtual void Generate(const std::shared_ptr<LevelDataBase>& data) = 0;
  virtual void CleanUp() = 0;

 protected:
  LevelGeneratorBase() = default;
};

}  // namespace flockguard
