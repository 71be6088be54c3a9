#pragma once

#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace flockguard {

// Evenly spaced marks on a bar between its two end boards (the stages of a level on its
// progress bar).
class FillingBarZones final : public engine::Behaviour {
  FG_REFLECTED(FillingBarZones, engine::Behaviour)

 public:
  // Replaces the marks by `count` of them, splitting the bar into count + 1 equal parts; returns
  // the part's share of the bar (also when count ≤ 0 and no mark is made).
  float SetLines(int count);

  engine::Ref<engine::Transform> LeftBoard;
  engine::Ref<engine::Transform> RightBoard;
  std::shared_ptr<engine::Template> lineTemplate;
  std::vector<engine::Ref<engine::GameObject>> inGame;
};

}  // namespace flockguard
