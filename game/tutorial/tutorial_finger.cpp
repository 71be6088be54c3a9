/*
 * Shows a tapping finger at the pointer on a press and hides it again after a rest. canShow admits
 * the next tap and resting_ marks a rest in progress: Update flips both when a tap begins, and
 * EndRest flips them back, called by the timer or by OnDisable. What gets hidden is the animator's
 * object, so that object must not be this component's own or one above it.
 */
#include "game/tutorial/tutorial_finger.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/primary_pointer.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace flockguard {
namespace {

constexpr const char* kRest = "finger rest";

// Walks up from `of`, itself included, so true means that deactivating `candidate` would take `of`
// down with it.
bool IsSelfOrAncestor(const engine::Transform& candidate, const engine::Transform& of) {
  for (const engine::Transform* at = &of; at != nullptr; at = at->parent()) {
    if (at == &candidate) return true;
  }
  return false;
}

}  // namespace

const int TutorialFinger::CLICK_HASH = engine::Animator::StringToHash("Tutorial Spells");

FG_DEFINE_TYPE(TutorialFinger) {
  type.Field("canvas", &TutorialFinger::canvas)
      .Field("_anim", &TutorialFinger::anim)
      .Field("_rect", &TutorialFinger::rect)
      .Field("timeBetweenShows", &TutorialFinger::timeBetweenShows)
      .Field("canShow", &TutorialFinger::canShow)
      .Method("Show", &TutorialFinger::Show);
}

void TutorialFinger::Start() {
  const engine::Animator* animator = anim.get();
  if (animator == nullptr) return;
  // Hiding our own object would stop the finger for good.
  if (IsSelfOrAncestor(animator->transform(), transform())) {
    engine::Log::Error(
        "TutorialFinger '{}': _anim is on '{}', which holds the finger itself; put the finger "
        "on an object of its own",
        name(), animator->gameObject().name());
    // With the reference cleared, nothing is hidden or animated from here on, but Show still moves
    // `_rect`.
    anim = nullptr;
    return;
  }
  SetFingerShown(false);
}

void TutorialFinger::Update() {
  // Presses during the rest are dropped, not queued: with a rest of 0.8 seconds, presses at 0 and
  // 0.5 show one finger, and a press at 1.0 shows the next.
  if (!canShow || !engine::PrimaryPointer::Read().down) return;
  canShow = false;
  resting_ = true;
  // Activated before Show, so that the tap is played on an active object.
  SetFingerShown(true);
  Show();
  const engine::Ref<TutorialFinger> self(this);
  Invoke(
      kRest,
      [self] {
        if (self) self->EndRest();
      },
      timeBetweenShows);
}

void TutorialFinger::OnDisable() {
  // Timers stop with the object; a rest cut short must not keep the finger away for good.
  if (!resting_) return;
  // Without the cancel, a timer left from this rest could cut a later one short.
  CancelInvoke(kRest);
  EndRest();
}

void TutorialFinger::Show() {
  const engine::Canvas* onCanvas = canvas.get();
  engine::RectTransform* finger = rect.get();
  const engine::RectTransform* canvasRect =
      onCanvas != nullptr ? onCanvas->GetComponent<engine::RectTransform>() : nullptr;
  // A missing canvas or `_rect` only skips the move; the tap below still plays.
  if (canvasRect == nullptr || finger == nullptr) {
    engine::Log::Error("TutorialFinger '{}': {}; the finger stays where it is", name(),
                       finger == nullptr ? "no _rect set" : "no canvas with a RectTransform set");
  } else if (const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 *canvasRect, engine::PrimaryPointer::Read().position)) {
    // The pointer goes from screen to canvas space and back, and the finger's pivot is put on the
    // result. If the first conversion yields nothing, the finger stays where it was.
    engine::RectTransformUtility::SetPivotScreenPoint(
        *finger, engine::RectTransformUtility::LocalPointToScreenPoint(*canvasRect, *local));
  }
  if (engine::Animator* animator = anim.get()) animator->Play(CLICK_HASH, 0, 0);
}

void TutorialFinger::SetFingerShown(bool shown) const {
  if (const engine::Animator* animator = anim.get()) animator->gameObject().SetActive(shown);
}

void TutorialFinger::EndRest() {
  resting_ = false;
  canShow = true;
  SetFingerShown(false);
}

}  // namespace flockguard
