/*
 * A tab's button: it turns pointer events into callbacks and colours its background by selection
 * state. A click does not select the tab here but hands the button to its group; Select and
 * Deselect then change colour, flag and listeners. Init has to run first, because the group
 * supplies both the colours and the click target.
 */
#include "game/ui/tab_button.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/ui/tab_group.h"

namespace flockguard {

FG_DEFINE_TYPE(TabButton) {
  type.Field("_onTabEnter", &TabButton::onTabEnter)
      .Field("_onTabExit", &TabButton::onTabExit)
      .Field("_onTabSelected", &TabButton::onTabSelected)
      .Field("_onTabDeselected", &TabButton::onTabDeselected)
      .Field("_background", &TabButton::background_)
      .Method("Select", &TabButton::Select)
      .Method("Deselect", &TabButton::Deselect);
}

void TabButton::Init(TabGroup& group, int index) {
  tabGroup_ = &group;
  index_ = index;
  // Shows the idle colour without raising onTabDeselected, which Deselect would do.
  Paint(false);
}

void TabButton::Select() {
  Paint(true);
  isSelected_ = true;
  onTabSelected.Invoke();
}

void TabButton::Deselect() {
  Paint(false);
  isSelected_ = false;
  onTabDeselected.Invoke();
}

void TabButton::OnPointerEnter(const engine::PointerEventData&) {
  onTabEnter.Invoke();
}

void TabButton::OnPointerExit(const engine::PointerEventData&) {
  // A selected tab raises no exit, so the pointer's leaving does not undo its selected look.
  if (!isSelected_) onTabExit.Invoke();
}

void TabButton::OnPointerClick(const engine::PointerEventData&) {
  if (TabGroup* group = tabGroup_.get()) {
    group->OnTabSelected(this);
  } else {
    engine::Log::Warning("tab '{}' belongs to no tab group: it is not in one's _tabButtons",
                         gameObject().name());
  }
}

engine::Image* TabButton::Background() {
  // An image set through "_background" takes precedence over the object's own.
  if (!background_) background_ = gameObject().GetComponent<engine::Image>();
  return background_.get();
}

void TabButton::Paint(bool active) {
  TabGroup* group = tabGroup_.get();
  engine::Image* background = Background();
  if (group == nullptr || background == nullptr) return;
  background->color = active ? group->TabActiveColor() : group->TabIdleColor();
}

}  // namespace flockguard
