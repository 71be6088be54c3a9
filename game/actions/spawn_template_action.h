#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Makes a copy of `_template` where the action's object stands, turned as it is; with
// `_attachToSelf` the copy becomes its child (keeping that pose), and when `IsTemporary` it goes
// `TemporaryLifespan` seconds of game time later.
class SpawnTemplateAction : public ActionBase {
  FG_REFLECTED(SpawnTemplateAction, ActionBase)

 public:
  void Fire() override;

  std::shared_ptr<engine::Template> objectTemplate;
  bool attachToSelf = false;
  bool isTemporary = false;
  float temporaryLifespan = 0;
};

}  // namespace flockguard
