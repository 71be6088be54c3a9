/*
 * Keeps an on or off state and enables a mark graphic to match it. A click must pass the
 * interactable check and the group's rule before set_isOn stores the state, has the group turn the
 * others off and notifies.
 */
#include "engine/ui/toggle.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

FG_DEFINE_TYPE(Toggle) {
  type.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("set_isOn", &Toggle::set_isOn);
}

void Toggle::set_isOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Runs after the state is stored and before this toggle's own callback, so its listeners find
  // the others already off. Turning off does not call the group, which ends the recursion.
  if (ToggleGroup* owner = group.get(); owner != nullptr && on) owner->NotifyToggleOn(*this);
  onValueChanged.Invoke(Argument(on));
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::Start() {
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->set_enabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (const ToggleGroup* owner = group.get(); owner != nullptr && !owner->MaySwitchOff(*this))
    return;
  set_isOn(!isOn_);
}

}  // namespace engine
