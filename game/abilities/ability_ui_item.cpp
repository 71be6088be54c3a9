/*
 * Binds one bar button to an ability and its controller. SetAbility makes the link in both
 * directions; after it, a click runs OnClick, which asks the controller to select the ability, and
 * the controller answers through ShowSelected. Charge flows the other way: the ability calls
 * UpdateChargeUI whenever its charge is set, and the slider reads the value back from it.
 */
#include "game/abilities/ability_ui_item.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/abilities/abilities_controller.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_info.h"

namespace flockguard {

FG_DEFINE_TYPE(AbilityUIItem) {
  type.Field("outline", &AbilityUIItem::outline)
      .Field("button", &AbilityUIItem::button)
      .Field("abilityBgImage", &AbilityUIItem::abilityBgImage)
      .Field("abilityImage", &AbilityUIItem::abilityImage)
      .Field("bgSlider", &AbilityUIItem::bgSlider)
      .Field("handClickObject", &AbilityUIItem::handClickObject)
      .Field("onItemClick", &AbilityUIItem::onItemClick)
      .Method("OnClick", &AbilityUIItem::OnClick)
      .Method("UpdateChargeUI", &AbilityUIItem::UpdateChargeUI)
      .Method("TurnOnHandClick", &AbilityUIItem::TurnOnHandClick)
      .Method("TurnOffHandClick", &AbilityUIItem::TurnOffHandClick);
}

void AbilityUIItem::Start() {
  if (!button) {
    engine::Log::Error("AbilityUIItem '{}': no button set; it cannot be clicked", name());
    return;
  }
  // The listener holds a Ref instead of a bare this, so a click that arrives after the item is
  // destroyed does nothing.
  const engine::Ref<AbilityUIItem> self(this);
  button->onClick.AddListener([self](const engine::Argument&) {
    if (self) self->OnClick();
  });
}

void AbilityUIItem::SetAbility(Ability& shown, AbilitiesController& controller) {
  const AbilityInfo* info = shown.GetAbilityInfo().get();
  // Leaving here keeps any earlier binding; on a fresh item, OnClick then reports that there is no
  // ability.
  if (info == nullptr) {
    engine::Log::Error("AbilityUIItem '{}': ability '{}' has no abilityInfo to show", name(),
                       shown.gameObject().name());
    return;
  }
  ability_ = &shown;
  controller_ = &controller;
  if (abilityImage) abilityImage->sprite = info->abilityIcon;
  if (abilityBgImage) abilityBgImage->color = info->abilityBgColor;
  if (engine::Slider* slider = bgSlider.get()) {
    slider->minValue = 0;
    slider->maxValue = info->abilityCharge;
  }
  // Needs ability_ and the slider's range from above: it reads the charge from the one and shows
  // it against the other, so 5 of 10 stands halfway.
  UpdateChargeUI();
  ShowSelected(false);
  shown.SetAbilityUIItem(this);
}

void AbilityUIItem::OnClick() {
  Ability* selected = ability_.get();
  AbilitiesController* abilities = controller_.get();
  if (selected == nullptr || abilities == nullptr) {
    engine::Log::Error("AbilityUIItem '{}': {} to select", name(),
                       selected == nullptr ? "no ability" : "no abilities controller");
    return;
  }
  abilities->SelectAbility(selected->GetAbilityInfo());
  // Invoked after the selection, so its listeners find the new ability already current.
  onItemClick.Invoke();
}

void AbilityUIItem::UpdateChargeUI() {
  const Ability* shown = ability_.get();
  if (shown != nullptr && bgSlider) bgSlider->set_value(shown->CurrentCharge());
}

void AbilityUIItem::TurnOnHandClick() {
  if (handClickObject) handClickObject->SetActive(true);
}

void AbilityUIItem::TurnOffHandClick() {
  if (handClickObject) handClickObject->SetActive(false);
}

void AbilityUIItem::ShowSelected(bool selected) {
  if (outline) outline->color = selected ? kSelectedOutline : kIdleOutline;
}

}  // namespace flockguard
