/*
 * Puts a click hint on one ability's bar button and reports the clicks on that button.
 * StartActions finds the button through the session, attaches one listener and creates the hint; a
 * click then reaches OnClick, which hides the hint and raises this step's own event. Update adds a
 * second way in: while the hint is active, a press caught by another graphic above the button is
 * turned into a click on it. The listener stays after a click, until the step is destroyed or
 * started on another button.
 */
#include "game/tutorial/tutorial_ability_ui_item_action.h"

#include <algorithm>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/primary_pointer.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/abilities/abilities_controller.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_info.h"
#include "game/abilities/ability_ui_item.h"
#include "game/session/session.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialAbilityUIItemAction) {
  type.Field("abilityInfo", &TutorialAbilityUIItemAction::abilityInfo)
      .Field("clickTemplate", &TutorialAbilityUIItemAction::clickTemplate)
      .Field("onItemClick", &TutorialAbilityUIItemAction::onItemClick)
      .Field("abilityItem", &TutorialAbilityUIItemAction::abilityItem)
      .Field("newClick", &TutorialAbilityUIItemAction::newClick)
      .Method("OnClick", &TutorialAbilityUIItemAction::OnClick);
}

void TutorialAbilityUIItemAction::StartActions() {
  AbilityUIItem* item = FindItem();
  if (item == nullptr) return;
  // This is the reflected copy. Update and StopListening go by listenedItem_, so changing
  // abilityItem from outside does not move the listener.
  abilityItem = item;
  // Listening twice would report every click twice.
  if (listenedItem_.get() != item) {
    StopListening();
    // The listener captures a Ref instead of a bare `this`, so a click that arrives after this
    // step is gone does nothing.
    const engine::Ref<TutorialAbilityUIItemAction> self(this);
    clickListener_ = item->onItemClick.AddListener([self](const engine::Argument&) {
      if (self) self->OnClick();
    });
    listenedItem_ = item;
  }
  // A hint hidden by an earlier click still counts as made, so starting again neither adds a
  // second one nor shows the first.
  if (newClick) return;
  // The listener is already in place here, so clicks are reported even without a hint.
  if (!clickTemplate) {
    engine::Log::Error("TutorialAbilityUIItemAction '{}': no clickTemplate set; no hint is shown",
                       name());
    return;
  }
  newClick = engine::Instantiate(*clickTemplate, &item->transform());
}

void TutorialAbilityUIItemAction::Update() {
  AbilityUIItem* item = listenedItem_.get();
  const engine::GameObject* hint = newClick.get();
  // OnClick deactivates the hint, so covered presses stop counting after the first click.
  if (item == nullptr || hint == nullptr || !hint->activeSelf()) return;
  // The item's click raises onItemClick, and so OnClick here.
  if (PressedThroughCover(*item)) item->OnClick();
}

bool TutorialAbilityUIItemAction::PressedThroughCover(const AbilityUIItem& item) const {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (!pointer.down || !engine::EventSystem::HasCurrent()) return false;
  const std::vector<engine::Graphic*> hits =
      engine::EventSystem::Current().RaycastAll(pointer.position);
  const auto onItem = [&item](const engine::Graphic* graphic) {
    // Graphics nested under the button count as the button.
    return graphic->transform().IsChildOf(item.transform());
  };
  // Uncovered, the button hears the press itself.
  return !hits.empty() && !onItem(hits.front()) && std::any_of(hits.begin(), hits.end(), onItem);
}

void TutorialAbilityUIItemAction::OnClick() {
  // Hidden before the event goes out, so its listeners already find the hint off.
  if (engine::GameObject* hint = newClick.get()) hint->SetActive(false);
  onItemClick.Invoke();
}

void TutorialAbilityUIItemAction::OnDestroy() {
  StopListening();
}

// Null means the reason has been logged. StartActions then returns at once, leaving an earlier
// listener and hint as they were.
AbilityUIItem* TutorialAbilityUIItemAction::FindItem() const {
  const Session* session = Session::Instance();
  const AbilitiesController* abilities = session != nullptr ? session->Abilities() : nullptr;
  if (abilities == nullptr) {
    engine::Log::Error("TutorialAbilityUIItemAction '{}': no session with abilities", name());
    return nullptr;
  }
  if (!abilityInfo) {
    engine::Log::Error("TutorialAbilityUIItemAction '{}': no abilityInfo set", name());
    return nullptr;
  }
  const Ability* ability = abilities->GetAbilityByInfo(abilityInfo);
  AbilityUIItem* item = ability != nullptr ? ability->GetAbilityUIItem() : nullptr;
  if (item == nullptr)
    engine::Log::Error("TutorialAbilityUIItemAction '{}': {}", name(),
                       ability == nullptr ? "the level has no ability made with its abilityInfo"
                                          : "its ability has no button on the bar");
  return item;
}

void TutorialAbilityUIItemAction::StopListening() {
  // If the button is gone there is nothing to detach from, but the fields are still reset, so a
  // repeated call finds nothing to remove.
  if (AbilityUIItem* item = listenedItem_.get()) item->onItemClick.RemoveListener(clickListener_);
  listenedItem_ = nullptr;
  clickListener_ = 0;
}

}  // namespace flockguard
