/*
 * Feeds random input to the game by planning whole gestures ahead and releasing their events frame
 * by frame. When a gesture's length and a random pause have passed, AfterFrame starts another; the
 * gesture methods queue events for coming frames through Schedule, and AfterFrame posts those that
 * are due. Every draw comes from the one generator, so adding, removing or reordering draws
 * changes what a given seed plays.
 */
#include "apps/soak/random_player.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace flockguard::soak {
namespace {

using engine::InputEvent;
using engine::InputEventKind;
using engine::Vector2;

// The buttons that move a run along (past consent, on to the next level, again after a loss)
// are pressed far more often than the rest, or a run would spend its frames on one screen.
int PressWeight(const std::string& name) {
  // The weights are relative: an "Accept Button" beside one ordinary button is picked 6 times in
  // 7.
  if (name == "Accept Button" || name == "Next Button" || name == "Restart Button") return 6;
  if (name == "Ability Button(Clone)") return 3;
  return 1;
}

// An object counts as within itself. The walk up the parents matters because a raycast may hit a
// child graphic of a button instead of the button's own object.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (&at->gameObject() == &ancestor) return true;
  }
  return false;
}

}  // namespace

RandomPlayer::RandomPlayer(unsigned seed) {
  // Salted so that the stream differs from any generator seeded with the bare seed.
  std::seed_seq salted{seed, 0x50a4u};
  random_.seed(salted);
}

void RandomPlayer::AfterFrame() {
  // Runs before the posting loop so that events at offset 0 go out in this same call. A tap
  // lasting 3 frames, begun at frame 100 with a pause of 10, puts the next gesture at frame 113.
  if (frame_ >= nextGesture_) nextGesture_ = frame_ + StartGesture() + Between(0, 45);
  if (engine::Input::HasCurrent()) {
    for (const Timed& timed : pending_) {
      if (timed.frame != frame_) continue;
      engine::Input::Current().Post(timed.event);
      ++eventsPosted_;
    }
  }
  // Due events are dropped even if there was no current input to post them to, so none arrives
  // late.
  std::erase_if(pending_, [this](const Timed& timed) { return timed.frame <= frame_; });
  ++frame_;
}

void RandomPlayer::ForgetGestures() {
  pending_.clear();
  // The frame count runs on across restarts; setting the next start to the current frame makes the
  // next AfterFrame begin a new gesture.
  nextGesture_ = frame_;
}

long RandomPlayer::StartGesture() {
  const std::vector<Target> buttons = VisibleButtons();
  // The roll gives 40% button presses, 20% taps, 20% drags, 10% holds, 5% two-finger touches and
  // 5% mouse clicks. With no button to press, rolls below 40 fall through to a tap, making taps
  // 60%.
  const long roll = Between(0, 99);
  if (roll < 40 && !buttons.empty()) return PressButton(buttons);
  if (roll < 60) return Tap();
  if (roll < 80) return Drag();
  if (roll < 90) return Hold();
  if (roll < 95) return TwoFingers();
  return MouseClick();
}

long RandomPlayer::Tap() {
  ++gestures_["tap"];
  const Vector2 at = AnyPoint();
  const long up = Between(1, 4);
  Schedule(0, InputEvent::Touch(InputEventKind::TouchDown, 0, at));
  Schedule(up, InputEvent::Touch(InputEventKind::TouchUp, 0, at));
  return up;
}

long RandomPlayer::Drag() {
  ++gestures_["drag"];
  const Vector2 from = AnyPoint();
  const Vector2 to = AnyPoint();
  const long frames = Between(3, 40);
  Schedule(0, InputEvent::Touch(InputEventKind::TouchDown, 0, from));
  // With 4 frames, t runs 0.25, 0.5, 0.75, 1, so the last move lands exactly on the end point and
  // the finger lifts there one frame later.
  for (long k = 1; k <= frames; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(frames);
    Schedule(k, InputEvent::Touch(InputEventKind::TouchMove, 0, from + (to - from) * t));
  }
  Schedule(frames + 1, InputEvent::Touch(InputEventKind::TouchUp, 0, to));
  return frames + 1;
}

long RandomPlayer::Hold() {
  ++gestures_["hold"];
  const Vector2 at = AnyPoint();
  const long frames = Between(20, 180);
  // Now and then the system takes the touch away instead of the finger lifting.
  const InputEventKind end =
      Between(0, 9) == 0 ? InputEventKind::TouchCancel : InputEventKind::TouchUp;
  Schedule(0, InputEvent::Touch(InputEventKind::TouchDown, 0, at));
  Schedule(frames, InputEvent::Touch(end, 0, at));
  return frames;
}

long RandomPlayer::TwoFingers() {
  ++gestures_["two fingers"];
  const Vector2 first = AnyPoint();
  const Vector2 second = AnyPoint();
  // One offset serves both fingers: the first moves along it and the second against it.
  const Vector2 slide = AnyPoint() - first;
  const long frames = Between(5, 30);
  Schedule(0, InputEvent::Touch(InputEventKind::TouchDown, 0, first));
  Schedule(Between(0, 3), InputEvent::Touch(InputEventKind::TouchDown, 1, second));
  // Moves begin at frame 4 because the second finger may land as late as frame 3, and a move must
  // not come before its own touch down.
  for (long k = 4; k <= frames; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(frames);
    Schedule(k, InputEvent::Touch(InputEventKind::TouchMove, 0, first + slide * t));
    Schedule(k, InputEvent::Touch(InputEventKind::TouchMove, 1, second - slide * t));
  }
  Schedule(frames + 1, InputEvent::Touch(InputEventKind::TouchUp, 1, second - slide));
  Schedule(frames + Between(1, 4), InputEvent::Touch(InputEventKind::TouchUp, 0, first + slide));
  // The first finger lifts at most 4 frames after the last move and the second after 1, so this
  // covers the latest possible lift.
  return frames + 4;
}

long RandomPlayer::MouseClick() {
  ++gestures_["mouse click"];
  const Vector2 at = AnyPoint();
  const int button = static_cast<int>(Between(0, engine::Input::kMouseButtons - 1));
  const long up = Between(1, 6);
  // The pointer moves into place a frame ahead of the press.
  Schedule(0, InputEvent::Mouse(InputEventKind::MouseMove, at));
  Schedule(1, InputEvent::Mouse(InputEventKind::MouseDown, at, button));
  Schedule(1 + up, InputEvent::Mouse(InputEventKind::MouseUp, at, button));
  return 1 + up;
}

long RandomPlayer::PressButton(const std::vector<Target>& buttons) {
  std::vector<int> weights;
  for (const Target& button : buttons)
    weights.push_back(PressWeight(button.name));
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  const Target& button = buttons[pick(random_)];
  ++buttonPresses_[button.name];
  ++gestures_["button"];
  // Somewhere on the button, not always its exact centre.
  std::uniform_real_distribution<float> offset(-0.4f, 0.4f);
  // Offsets of up to 0.4 of the size keep the touch inside the button: one 200 wide is hit at most
  // 80 from its centre.
  const Vector2 at = button.centre + Vector2{offset(random_), offset(random_)} * button.size;
  const long up = Between(1, 5);
  Schedule(0, InputEvent::Touch(InputEventKind::TouchDown, 0, at));
  Schedule(up, InputEvent::Touch(InputEventKind::TouchUp, 0, at));
  return up;
}

std::vector<RandomPlayer::Target> RandomPlayer::VisibleButtons() {
  std::vector<Target> buttons;
  // An empty list is a normal answer, for example before a world exists; StartGesture then taps
  // instead.
  if (!engine::World::HasCurrent() || !engine::EventSystem::HasCurrent()) return buttons;
  for (engine::Selectable* selectable :
       engine::World::Current().FindObjectsOfType<engine::Selectable>()) {
    const engine::GameObject& object = selectable->gameObject();
    if (!selectable->IsInteractable() || object.name() == "Exit Button") continue;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    const engine::Rect area = rect->worldRect();
    const engine::Graphic* hit = engine::EventSystem::Current().Raycast(area.center());
    if (hit == nullptr || !IsWithin(hit->gameObject(), object)) continue;
    buttons.push_back(Target{object.name(), area.center(), area.size()});
  }
  return buttons;
}

Vector2 RandomPlayer::AnyPoint() {
  const Vector2 screen = engine::Input::screenSize();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  return {unit(random_) * screen.x, unit(random_) * screen.y};
}

long RandomPlayer::Between(long low, long high) {
  return std::uniform_int_distribution<long>(low, high)(random_);
}

void RandomPlayer::Schedule(long offset, InputEvent event) {
  // Offsets become absolute frame numbers here, so gestures need no state of their own once
  // queued.
  pending_.push_back(Timed{frame_ + offset, std::move(event)});
}

}  // namespace flockguard::soak
