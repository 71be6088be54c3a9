#pragma once

#include <memory>

#include "engine/reflect/type_info.h"

namespace engine {
class Template;
}

namespace flockguard {

// One line of a spawner's list: which unit and how many of it.
struct UnitForSpawn {
  FG_RECORD(UnitForSpawn)
  std::shared_ptr<engine::Template> unit;
  int unitAmount = 0;
};

}  // namespace flockguard
