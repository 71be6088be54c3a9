#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

// At most one of its toggles is on (exactly one unless allowSwitchOff): turning one on turns
// the others off. Its toggles are the Toggle components of its children, found again by
// RebuildToggles.
class ToggleGroup final : public Behaviour {
  FG_REFLECTED(ToggleGroup, Behaviour)

 public:
  bool allowSwitchOff = false;

  void Awake() override { RebuildToggles(); }

  void RebuildToggles();
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
  // Turns the toggle at `index` on (and the others off), notifying the ones that change.
  void SetOn(int index);
  // -1 when none is on.
  int OnIndex() const;

  // Called by a toggle of the group that was turned on.
  void NotifyToggleOn(const Toggle& toggle);
  // Whether a toggle of the group may go off by a click.
  bool MaySwitchOff(const Toggle& toggle) const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
