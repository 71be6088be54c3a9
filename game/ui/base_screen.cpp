/*
 * Opens popups over backgrounds and takes both off their stacks again. Open starts a coroutine
 * that, one frame later, makes the background, then the popup, wires the callbacks and pushes the
 * popup. Closing runs the other way: the screen asks the top popup to close, and the popup calls
 * back ClosePopup or FastClose on its screen, which pops the stacks. The PopupOpened event and the
 * current background are shared by all screens.
 */
#include "game/ui/base_screen.h"

#include "engine/anim/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/popup_background.h"

namespace flockguard {
namespace {

constexpr float kFastAnimationSpeed = 100;

}  // namespace

FG_DEFINE_TYPE(BaseScreen) {
  type.Field("popupsParentToScale", &BaseScreen::popupsParentToScale)
      .Method("CloseCurrentPopup", &BaseScreen::CloseCurrentPopup)
      .Method("CloseCurrentFast", &BaseScreen::CloseCurrentFast);
}

// Created on the first call, so it exists whenever a listener registers, whatever the order of
// static initialization.
UiEvent<Popup&>& BaseScreen::PopupOpened() {
  static UiEvent<Popup&> event;
  return event;
}

void BaseScreen::CloseCurrentPopup() {
  if (currentPopupsP_.empty() || !currentPopupsP_.back()) return;
  // Nothing is popped here: Close leads back to ClosePopup on the popup's own screen, and popping
  // here as well would take two entries.
  currentPopupsP_.back()->Close();
}

void BaseScreen::CloseCurrentFast() {
  if (currentPopupsP_.empty() || !currentPopupsP_.back()) return;
  currentPopupsP_.back()->FastClose();
}

void BaseScreen::ClosePopup() {
  if (!currentPopupsP_.empty()) {
    // Copied out first, because pop_back destroys the element.
    const engine::Ref<Popup> top = currentPopupsP_.back();
    currentPopupsP_.pop_back();
    if (!top) return;
  }
  PopBackground(false);
}

void BaseScreen::FastClose() {
  if (!currentPopupsP_.empty()) {
    const engine::Ref<Popup> top = currentPopupsP_.back();
    currentPopupsP_.pop_back();
    if (!top) return;
  }
  PopBackground(true);
}

// With `destroy` false the background is only told and may stay for a while, for instance to fade
// out; its entry leaves the stack at once in both cases.
void BaseScreen::PopBackground(bool destroy) {
  if (currentPanelsP_.empty()) return;
  const engine::Ref<PopupBackground> background = currentPanelsP_.back();
  currentPanelsP_.pop_back();
  if (!background) return;
  if (destroy) {
    engine::Destroy(&background->gameObject());
  } else {
    background->OnClose();
  }
}

void BaseScreen::Open(std::shared_ptr<engine::Template> popupTemplate, std::string what,
                      OpenedCallback<Popup> onOpened, CloseCallback onClose, bool skipBlackButton,
                      bool needFast) {
  if (!popupTemplate) {
    engine::Log::Error(
        "{} of '{}': the popup template '{}' in PopupsConfig is not of the popup class asked "
        "for; nothing opens",
        GetType().name(), name(), what);
    return;
  }
  StartRoutine(Opening(std::move(popupTemplate), std::move(onOpened), std::move(onClose),
                       skipBlackButton, needFast));
}

// The parameters are taken by value so that the coroutine owns them: the caller's template pointer
// and callbacks may be gone when it resumes.
engine::Routine BaseScreen::Opening(std::shared_ptr<engine::Template> popupTemplate,
                                    OpenedCallback<Popup> onOpened, CloseCallback onClose,
                                    bool skipBlackButton, bool needFast) {
  // Nothing is made in the caller's frame, so CurrentPopups is still unchanged when OpenPopup
  // returns.
  co_await engine::NextFrame{};

  PopupBackground* background = MakeBackground();
  if (background == nullptr) co_return;
  background->OnOpen();
  currentBackground_ = background;
  currentPanelsP_.emplace_back(background);

  engine::Transform* parent =
      popupsParentToScale ? &popupsParentToScale->gameObject().transform() : nullptr;
  engine::GameObject* made = engine::Instantiate(*popupTemplate, parent);
  Popup* popup = made != nullptr ? made->GetComponent<Popup>() : nullptr;
  if (popup == nullptr) {
    // Leave no background behind a popup that is not there.
    engine::Log::Error("{} of '{}': the popup template '{}' could not be made; nothing opens",
                       GetType().name(), name(), popupTemplate->path());
    if (made != nullptr) engine::DestroyImmediate(made);
    // No suspension lies between the push and this pop, so no other opening can have laid its
    // background on top.
    currentPanelsP_.pop_back();
    engine::DestroyImmediate(&background->gameObject());
    co_return;
  }

  if (auto* animator = made->GetComponent<engine::Animator>())
    animator->speed = needFast ? kFastAnimationSpeed : 1;
  // Closing the popup pops the stacks of this screen; without it the popup would fall back to the
  // default screen.
  popup->SetParentScreen(this);
  if (onClose) {
    popup->callbacks.closed.AddListener(
        [onClose = std::move(onClose)](const engine::Argument&) { onClose(); });
  }
  // Runs before the popup is pushed, so the callback does not find it in CurrentPopups yet.
  if (onOpened) onOpened(*popup);
  if (!skipBlackButton) {
    if (background->button) {
      // Holds a Ref rather than a raw pointer, since a background that is still fading out can be
      // tapped after its popup is destroyed.
      background->button->onClick.AddListener(
          [target = engine::Ref<Popup>(popup)](const engine::Argument&) {
            if (target) target->Close();
          });
    } else {
      engine::Log::Warning(
          "{} of '{}': the popup background has no Button; tapping it closes "
          "nothing",
          GetType().name(), name());
    }
  }
  // Pushed before the event is raised, so listeners of PopupOpened find the new popup last in
  // CurrentPopups.
  currentPopupsP_.emplace_back(popup);
  PopupOpened().Invoke(*popup);
}

// Returns null on failure, with the half-made object already destroyed, so the caller has nothing
// to undo.
PopupBackground* BaseScreen::MakeBackground() {
  const std::shared_ptr<engine::Template>& source = PopupsConfig::Instance().popupsBackground;
  if (!source) {
    engine::Log::Error("{} of '{}': PopupsConfig has no PopupsBackground; nothing opens",
                       GetType().name(), name());
    return nullptr;
  }
  engine::Transform* parent =
      popupsParentToScale ? &popupsParentToScale->gameObject().transform() : nullptr;
  engine::GameObject* made = engine::Instantiate(*source, parent);
  if (made == nullptr) return nullptr;
  auto* background = made->GetComponent<PopupBackground>();
  if (background == nullptr) {
    engine::Log::Error("{} of '{}': the template '{}' has no PopupBackground; nothing opens",
                       GetType().name(), name(), source->path());
    engine::DestroyImmediate(made);
  }
  return background;
}

}  // namespace flockguard
