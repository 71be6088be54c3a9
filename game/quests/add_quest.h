#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace flockguard {

class Quest;

// Hands out one designer-chosen quest when Give is wired.
class AddQuest final : public engine::Behaviour {
  FG_REFLECTED(AddQuest, engine::Behaviour)

 public:
  void Give();

  std::shared_ptr<Quest> so;
};

}  // namespace flockguard
