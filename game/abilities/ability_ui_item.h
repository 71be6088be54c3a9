#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Button;
class Image;
class Slider;
}  // namespace engine

namespace flockguard {

class AbilitiesController;
class Ability;

// One button of the ability bar: the ability's icon and colour, its charge on a slider, and an
// outline that shows whether it is the selected one. A click selects its ability.
class AbilityUIItem final : public engine::Behaviour {
  FG_REFLECTED(AbilityUIItem, engine::Behaviour)

 public:
  static constexpr engine::Color kIdleOutline = engine::colors::gray;
  static constexpr engine::Color kSelectedOutline = engine::colors::green;

  void Start() override;

  // Shows `shown` on this button and makes this its ability's button; a click selects it
  // through `controller`.
  void SetAbility(Ability& shown, AbilitiesController& controller);
  void OnClick();
  void UpdateChargeUI();
  // The pointing-hand hint, for tutorial steps wired in the scene.
  void TurnOnHandClick();
  void TurnOffHandClick();
  void ShowSelected(bool selected);

  engine::Image* Outline() const { return outline.get(); }
  engine::Button* GetButton() const { return button.get(); }
  Ability* GetAbility() const { return ability_.get(); }

  engine::Ref<engine::Image> outline;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> abilityBgImage;
  engine::Ref<engine::Image> abilityImage;
  engine::Ref<engine::Slider> bgSlider;
  engine::Ref<engine::GameObject> handClickObject;
  engine::CallbackList onItemClick;

 private:
  engine::Ref<Ability> ability_;
  engine::Ref<AbilitiesController> controller_;
};

}  // namespace flockguard
