/*
 * Plays an input script by turning its steps into timed events and posting them to the current
 * Input. Once a frame PlayFrame runs the steps that are due, and Run puts their events into
 * pending_, some for this frame and some for later ones. PlayFrame then posts what falls on this
 * frame, drops it and moves the frame number on. Application steps skip the queue and act at once.
 */
#include "engine/input/input_script_player.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"

namespace engine {
namespace {
using Action = InputScriptStep::Action;
}  // namespace

// ran_ takes its size from script_, not from the moved-from parameter, so script_ has to stay
// declared before ran_ in the class.
InputScriptPlayer::InputScriptPlayer(World& world, InputScript script)
    : world_(world), script_(std::move(script)), ran_(script_.steps().size(), false) {
  stageId_ = world_.AddStageCallback(
      FrameStage::Input, [this] { PlayFrame(); }, kStageOrder);
}

// The callback holds `this`, so it must be removed first; the World has to outlive the player.
InputScriptPlayer::~InputScriptPlayer() {
  world_.RemoveStageCallback(stageId_);
}

// Both halves are needed: a drag counts as run on its first frame while its moves and up still
// wait in pending_. An empty script is finished from the start.
bool InputScriptPlayer::finished() const {
  return pending_.empty() && std::all_of(ran_.begin(), ran_.end(), [](bool ran) { return ran; });
}

void InputScriptPlayer::PlayFrame() {
  if (frame_ == 0) startTime_ = world_.clock().unscaledTime;
  const double elapsed = world_.clock().unscaledTime - startTime_;
  const auto& steps = script_.steps();
  // Steps run in list order, so two steps due on one frame post their events in the order they
  // were written.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (ran_[i] || !Due(steps[i], elapsed)) continue;
    // A timed step stays due on later frames too, and this mark is what keeps it from running
    // again.
    ran_[i] = true;
    Run(steps[i]);
  }
  // This comes after the steps have run, so events scheduled with offset 0 still go out in this
  // frame. Events left from earlier steps come first.
  if (Input::HasCurrent()) {
    for (const Timed& timed : pending_) {
      if (timed.frame == frame_) Input::Current().Post(timed.event);
    }
  } else if (std::any_of(pending_.begin(), pending_.end(),
                         [&](const Timed& timed) { return timed.frame == frame_; })) {
    Log::Error("{}: frame {}: no Input exists to play into", script_.sourceName(), frame_);
  }
  // Events are dropped even when no Input took them, so finished can still become true.
  std::erase_if(pending_, [&](const Timed& timed) { return timed.frame == frame_; });
  ++frame_;
}

bool InputScriptPlayer::Due(const InputScriptStep& step, double elapsed) const {
  if (step.frame) return *step.frame == frame_;
  // A little slack so that a step at 0.5 s runs on frame 30 at 60 frames a second.
  return elapsed + 1e-6 >= *step.time;
}

Vector2 InputScriptPlayer::ToScreen(const ScriptPoint& point) const {
  return point.viewport ? Input::ViewportToScreenPoint(point.value) : point.value;
}

void InputScriptPlayer::Schedule(int frameOffset, InputEvent event) {
  pending_.push_back(Timed{frame_ + frameOffset, std::move(event)});
}

void InputScriptPlayer::Run(const InputScriptStep& step) {
  // Stores the position and returns it, so the event and the remembered place agree.
  const auto fingerAt = [&](Vector2 position) { return fingers_[step.finger] = position; };
  const auto fingerEvent = [&](InputEventKind kind, Vector2 position) {
    return InputEvent::Touch(kind, step.finger, position);
  };
  switch (step.action) {
    case Action::TouchDown:
      Schedule(0, fingerEvent(InputEventKind::TouchDown, fingerAt(ToScreen(*step.at))));
      break;
    case Action::TouchMove:
      Schedule(0, fingerEvent(InputEventKind::TouchMove, fingerAt(ToScreen(*step.at))));
      break;
    case Action::TouchUp:
    case Action::TouchCancel: {
      const Vector2 at = step.at ? ToScreen(*step.at) : fingers_[step.finger];
      const InputEventKind kind =
          step.action == Action::TouchUp ? InputEventKind::TouchUp : InputEventKind::TouchCancel;
      Schedule(0, fingerEvent(kind, fingerAt(at)));
      break;
    }
    case Action::MouseDown:
    case Action::MouseMove:
    case Action::MouseUp: {
      // Without a point the mouse stays where an earlier step put it.
      if (step.at) mouse_ = ToScreen(*step.at);
      const InputEventKind kind = step.action == Action::MouseDown ? InputEventKind::MouseDown
                                  : step.action == Action::MouseUp ? InputEventKind::MouseUp
                                                                   : InputEventKind::MouseMove;
      Schedule(0, InputEvent::Mouse(kind, mouse_, step.button));
      break;
    }
    case Action::Drag: {
      const Vector2 from = ToScreen(step.from);
      const Vector2 to = ToScreen(step.to);
      Schedule(0, fingerEvent(InputEventKind::TouchDown, from));
      // With 2 frames from x 100 to 200, starting on frame 5: down at 100 on frame 5, moves to 150
      // and 200 on frames 6 and 7, up on frame 8.
      for (int k = 1; k <= step.frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(step.frames);
        Schedule(k, fingerEvent(InputEventKind::TouchMove, from + (to - from) * t));
      }
      // The end point is remembered now, when the step runs, not when the up is posted.
      Schedule(step.frames + 1, fingerEvent(InputEventKind::TouchUp, fingerAt(to)));
      break;
    }
    case Action::Click: {
      // Looked up once, so the up lands on the same point even if the element moves in between. If
      // none is found, the step still counts as run.
      const std::optional<Vector2> centre = Input::LocateInterfaceElement(step.name);
      if (!centre) {
        Log::Error("{}: {}: cannot click '{}': no interface element of that name is found{}",
                   script_.sourceName(), step.jsonPath, step.name,
                   Input::HasCurrent() ? "" : " (no Input exists)");
        break;
      }
      Schedule(0, fingerEvent(InputEventKind::TouchDown, *centre));
      Schedule(1, fingerEvent(InputEventKind::TouchUp, fingerAt(*centre)));
      break;
    }
    case Action::Press:
      Schedule(0, InputEvent::Key(InputEventKind::KeyDown, step.name));
      break;
    case Action::Release:
      Schedule(0, InputEvent::Key(InputEventKind::KeyUp, step.name));
      break;
    // Not input: the platform's lifecycle, told at once, before this frame's input applies.
    case Action::Background:
      Application::SetInBackground(true);
      break;
    case Action::Foreground:
      Application::SetInBackground(false);
      break;
  }
}

}  // namespace engine
