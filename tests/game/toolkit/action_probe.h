#pragma once

#include <string>
#include <vector>

#include "game/actions/action_base.h"

namespace flockguard::test {

// An action that notes each fire (its object's name) and the game time it came at.
class ActionProbe : public ActionBase {
  FG_REFLECTED(ActionProbe, ActionBase)

 public:
  void Fire() override;

  std::vector<double> firedAt;
  // Shared by the probes of a test, for the order they fired in.
  std::vector<std::string>* order = nullptr;
};

}  // namespace flockguard::test
