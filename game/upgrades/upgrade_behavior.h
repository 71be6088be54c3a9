#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class ActionBase;

// A thing that only rises in level, without records: the level is stored under "upgrades." +
// KeyPostfix(), starts at 0 and has no top. The concrete class says what a level applies and
// calls Init when it starts.
class UpgradeBehavior : public engine::Behaviour {
  FG_REFLECTED(UpgradeBehavior, engine::Behaviour)

 public:
  // One level up, then the designer's action.
  void Upgrade();
  // For things made in code; designers set it in the field table.
  void SetUpgradeAction(ActionBase* action);

 protected:
  virtual std::string KeyPostfix() const = 0;
  virtual void SetLevelInternal(int levelIndex) = 0;

  int Level() const;
  void SetLevel(int level);
  void UpgradeInternal();
  // Applies the stored level.
  void Init();

 private:
  std::string Key() const { return "upgrades." + KeyPostfix(); }

  engine::Ref<ActionBase> upgradeAction_;
};

}  // namespace flockguard
