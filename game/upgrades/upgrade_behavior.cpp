/*
 * Raises a saved level by one, applies it through the concrete class and then fires the action, if
 * one is set.
 */
#include "game/upgrades/upgrade_behavior.h"

#include "engine/reflect/type_builder.h"
#include "game/actions/action_base.h"
#include "game/persistence/save_system.h"

namespace flockguard {

FG_DEFINE_TYPE(UpgradeBehavior) {
  type.Field("_upgradeAction", &UpgradeBehavior::upgradeAction_)
      .Method("Upgrade", &UpgradeBehavior::Upgrade);
}

void UpgradeBehavior::Upgrade() {
  UpgradeInternal();
  if (ActionBase* action = upgradeAction_.get()) action->Fire();
}

void UpgradeBehavior::SetUpgradeAction(ActionBase* action) {
  upgradeAction_ = action;
}

int UpgradeBehavior::Level() const {
  return SaveSystem::Load(Key(), 0);
}

void UpgradeBehavior::SetLevel(int level) {
  SaveSystem::Save(Key(), level);
}

void UpgradeBehavior::UpgradeInternal() {
  const int level = Level();
  // Saved before it is applied, so Level() already gives the new value inside SetLevelInternal: a
  // stored 2 is saved as 3, then 3 is applied.
  SetLevel(level + 1);
  SetLevelInternal(level + 1);
}

void UpgradeBehavior::Init() {
  // Applies without saving, so starting up leaves the stored level as it was.
  SetLevelInternal(Level());
}

}  // namespace flockguard
