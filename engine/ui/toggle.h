#pragma once

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// On or off, flipped by a click; `graphic` (the check mark) shows while on. onValueChanged
// receives the new value (a bool argument). In a group, turning it on turns the group's others
// off, and a click does not turn off the one that is on unless the group allows it.
class Toggle final : public Selectable, public IPointerClickHandler {
  FG_REFLECTED(Toggle, Selectable)

 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  CallbackList onValueChanged;

  bool isOn() const { return isOn_; }
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& event) override;
  void Start() override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
