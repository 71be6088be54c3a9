#include "engine/ui/toggle.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/graphic.h"

namespace engine {

FG_DEFINE_TYPE(Toggle) {
  type.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("set_isOn", &Toggle::set_isOn);
}

void Toggle::set_isOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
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
  if (IsInteractable()) set_isOn(!isOn_);
}

}  // namespace engine
