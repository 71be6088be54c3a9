/*
 * Switches two lists of scene objects on and off through this step's own events. The public
 * methods only raise an event, and the listeners added in Awake do the switching, so raising
 * onTurnOn or onTurnOff from elsewhere has the same effect. Until Awake has run, the methods
 * switch none of the listed objects.
 */
#include "game/tutorial/tutorial_active_state_action.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialActiveStateAction) {
  type.Field("turnOnObjects", &TutorialActiveStateAction::turnOnObjects)
      .Field("turnOffObjects", &TutorialActiveStateAction::turnOffObjects)
      .Field("onTurnOn", &TutorialActiveStateAction::onTurnOn)
      .Field("onTurnOff", &TutorialActiveStateAction::onTurnOff)
      .Method("OnTurnOnObjects", &TutorialActiveStateAction::OnTurnOnObjects)
      .Method("OnTurnOffObjects", &TutorialActiveStateAction::OnTurnOffObjects);
}

void TutorialActiveStateAction::Awake() {
  const engine::Ref<TutorialActiveStateAction> self(this);
  onTurnOn.AddListener([self](const engine::Argument&) {
    if (self) self->SetActive(self->turnOnObjects, "turnOnObjects", true);
  });
  onTurnOff.AddListener([self](const engine::Argument&) {
    if (self) self->SetActive(self->turnOffObjects, "turnOffObjects", false);
  });
}

void TutorialActiveStateAction::OnTurnOnObjects() {
  onTurnOn.Invoke();
}

void TutorialActiveStateAction::OnTurnOffObjects() {
  onTurnOff.Invoke();
}

// A missing entry is logged by field and index and then passed over: for turnOnObjects holding
// [door, null, lamp], door and lamp are switched on and turnOnObjects[1] is reported.
void TutorialActiveStateAction::SetActive(const std::vector<engine::Ref<engine::GameObject>>& group,
                                          const char* field, bool active) const {
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (engine::GameObject* object = group[i].get()) {
      object->SetActive(active);
    } else {
      engine::Log::Warning("TutorialActiveStateAction '{}': {}[{}] is gone or was never set",
                           name(), field, i);
    }
  }
}

}  // namespace flockguard
