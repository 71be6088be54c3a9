/*
 * Runs the tutorial as a started/ended pair guarded by isStarted_. OnAwake hides the prompts,
 * OnStart begins the tutorial, and either a pointer press or the popup's closed event ends it.
 * Both ways lead to EndTutorial, whose guard lets only the first call through.
 */
#include "game/popups/tutorial_popup.h"

#include <algorithm>

#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/input/input_config.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialPopup) {
  type.Field("_controlPrompts", &TutorialPopup::controlPrompts)
      .Field("_animationDuration", &TutorialPopup::animationDuration)
      .Method("StartTutorial", &TutorialPopup::StartTutorial)
      .Method("EndTutorial", &TutorialPopup::EndTutorial);
}

void TutorialPopup::OnAwake() {
  for (const ControlPrompt& prompt : controlPrompts) {
    if (prompt.panel) prompt.panel->gameObject().SetActive(false);
  }
}

void TutorialPopup::OnStart() {
  StartTutorial();
  // The captured reference is checked before use, in case the popup is gone when the event
  // arrives.
  callbacks.closed.AddListener([self = engine::Ref<TutorialPopup>(this)](const engine::Argument&) {
    if (self) self->EndTutorial();
  });
}

void TutorialPopup::Update() {
  if (isStarted_ && engine::PrimaryPointer::Read().down) EndTutorial();
}

void TutorialPopup::StartTutorial() {
  if (isStarted_) return;
  const ControlType type = InputConfig::Instance().type;
  const auto prompt = std::find_if(controlPrompts.begin(), controlPrompts.end(),
                                   [type](const ControlPrompt& p) { return p.type == type; });
  if (prompt != controlPrompts.end() && prompt->panel) {
    engine::CanvasGroup& panel = *prompt->panel;
    // Made transparent before it is activated, so the prompt does not flash at full opacity before
    // the fade.
    panel.alpha = 0;
    panel.gameObject().SetActive(true);
    engine::ToMember<float>(
        "DOFade", panel, [](const engine::CanvasGroup& group) { return group.alpha; },
        [](engine::CanvasGroup& group, float alpha) { group.alpha = alpha; }, 1.f,
        animationDuration)
        .SetUpdate(true)  // the prompt shows while game time stands
        .OnComplete([] { EventManager::Invoke(MainEnumEvent::Pause); });
  }
  // Set even when no prompt matches the control type or its panel is missing; the tutorial then
  // still starts and a press still ends it.
  isStarted_ = true;
  started.Invoke();
}

void TutorialPopup::EndTutorial() {
  if (!isStarted_) return;
  EventManager::Invoke(MainEnumEvent::Pause);
  // Cleared before closing: the Closed listener calls back in here and must find it ended.
  isStarted_ = false;
  Close();
  ended.Invoke();
}

}  // namespace flockguard
