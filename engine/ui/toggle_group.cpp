/*
 * Keeps a set of toggles exclusive. RebuildToggles gathers them from the direct children, links
 * them to this group and settles which one is on; later, a toggle turned on reports through
 * NotifyToggleOn. The others go off through set_isOn, so their listeners are told.
 */
#include "engine/ui/toggle_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/toggle.h"

namespace engine {

FG_DEFINE_TYPE(ToggleGroup) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("RebuildToggles", &ToggleGroup::RebuildToggles);
}

void ToggleGroup::RebuildToggles() {
  toggles_.clear();
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    for (Toggle* toggle : transform().GetChild(i).gameObject().GetComponents<Toggle>()) {
      toggle->group = this;
      toggles_.emplace_back(toggle);
    }
  }
  // Only one stays on: the first that is, or the first of all when one must be.
  int on = OnIndex();
  if (on < 0 && !allowSwitchOff && !toggles_.empty()) on = 0;
  // With states off, on, on, OnIndex gives 1, and SetOn then turns the third off.
  if (on >= 0) SetOn(on);
}

void ToggleGroup::SetOn(int index) {
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* toggle = toggles_[i].get();
    // The others go off before the chosen one goes on, so two are not on together on the way. An
    // index outside the list, such as -1, turns them all off.
    if (toggle != nullptr && static_cast<int>(i) != index) toggle->set_isOn(false);
  }
  if (index >= 0 && index < static_cast<int>(toggles_.size())) {
    if (Toggle* toggle = toggles_[static_cast<std::size_t>(index)].get()) toggle->set_isOn(true);
  }
}

int ToggleGroup::OnIndex() const {
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    const Toggle* toggle = toggles_[i].get();
    if (toggle != nullptr && toggle->isOn()) return static_cast<int>(i);
  }
  return -1;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  for (const Ref<Toggle>& other : toggles_) {
    if (other.get() != nullptr && other.get() != &toggle) other->set_isOn(false);
  }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
  // A toggle that is off passes, since a click would turn it on.
  return allowSwitchOff || !toggle.isOn();
}

}  // namespace engine
