/*
 * Turns the events an Input has applied into script steps and saves them as text. A listener on
 * the Input hands each event to Record, which checks it and appends a step stamped with the
 * current frame number. A stage callback on the World moves that number on once Input's own
 * callback is done, so events of one frame share one number. Steps stay in memory until script
 * copies them or Write saves them.
 */
#include "engine/input/input_recorder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using Action = InputScriptStep::Action;

// The viewport coordinate that turns back into `pixel` on a screen of `size` as nearly as a float
// allows: the quotient, or a neighbour of it that lands closer (often exactly), so a replay on
// the same screen hits the same point.
float ViewportCoordinate(float pixel, float size) {
  const float quotient = pixel / size;
  const auto miss = [&](float viewport) { return std::abs(viewport * size - pixel); };
  float best = quotient;
  // Tries up to four neighbouring floats below the quotient, then four above. An exact hit ends
  // the search, and a tie keeps the earlier find.
  for (const float direction :
       {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}) {
    float candidate = quotient;
    for (int step = 0; step < 4 && miss(best) > 0; ++step) {
      candidate = std::nextafter(candidate, direction);
      if (miss(candidate) < miss(best)) best = candidate;
    }
  }
  return best;
}

// Without a usable screen size there is nothing to divide by, so the point stays in pixels and is
// marked as such.
ScriptPoint ToViewport(Vector2 screen) {
  const Vector2 size = Input::screenSize();
  if (!(size.x > 0 && size.y > 0)) return ScriptPoint{false, screen};
  return ScriptPoint{true,
                     {ViewportCoordinate(screen.x, size.x), ViewportCoordinate(screen.y, size.y)}};
}

// Record has already taken out the mouse and key kinds, so the default case here is TouchCancel.
Action TouchAction(InputEventKind kind) {
  switch (kind) {
    case InputEventKind::TouchDown:
      return Action::TouchDown;
    case InputEventKind::TouchMove:
      return Action::TouchMove;
    case InputEventKind::TouchUp:
      return Action::TouchUp;
    default:
      return Action::TouchCancel;
  }
}

}  // namespace

InputRecorder::InputRecorder(World& world, Input& input) : world_(world), input_(input) {
  stageId_ = world_.AddStageCallback(
      FrameStage::Input, [this] { EndFrame(); }, kStageOrder);
  listenerId_ = input_.AddAppliedEventListener([this](const InputEvent& event) { Record(event); });
}

// Both callbacks hold `this`, so they must go before the recorder does. The World and Input are
// kept by reference and have to outlive it.
InputRecorder::~InputRecorder() {
  input_.RemoveAppliedEventListener(listenerId_);
  world_.RemoveStageCallback(stageId_);
}

InputScript InputRecorder::script(std::string sourceName) const {
  return InputScript(std::move(sourceName), steps_);
}

// The index in hoverMove_ belongs to the frame just ended; keeping it would let the next frame's
// move overwrite this frame's step.
void InputRecorder::EndFrame() {
  ++frame_;
  hoverMove_.reset();
}

// The reference points into steps_ and holds until the next step is added, so callers fill it in
// at once.
InputScriptStep& InputRecorder::AddStep(Action action) {
  InputScriptStep& step = steps_.emplace_back();
  step.frame = frame_;
  step.action = action;
  return step;
}

void InputRecorder::Record(const InputEvent& event) {
  switch (event.kind) {
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
    case InputEventKind::MouseMove:
      RecordMouse(event);
      return;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
      // Input has reported a name it does not know, and ignored it.
      if (!IsKeyName(event.key)) return;
      AddStep(event.kind == InputEventKind::KeyDown ? Action::Press : Action::Release).name =
          event.key;
      return;
    default:
      // Parse refuses fingers outside this range, so one such step would make the whole recording
      // unreadable.
      if (event.fingerId < 0 || event.fingerId > InputScriptStep::kMaxFinger) {
        Log::Warning("Input recording: finger {} is not recorded; scripts hold fingers 0 to {}",
                     event.fingerId, InputScriptStep::kMaxFinger);
        return;
      }
      InputScriptStep& step = AddStep(TouchAction(event.kind));
      step.finger = event.fingerId;
      step.at = ToViewport(event.position);
      return;
  }
}

void InputRecorder::RecordMouse(const InputEvent& event) {
  if (event.kind == InputEventKind::MouseMove) {
    // Key and touch steps in between do not end the thinning; the earlier step just takes the
    // newer position.
    if (heldButtons_ == 0 && hoverMove_) {
      steps_[*hoverMove_].at = ToViewport(event.position);
      return;
    }
    AddStep(Action::MouseMove).at = ToViewport(event.position);
    if (heldButtons_ == 0) hoverMove_ = steps_.size() - 1;
    return;
  }
  // Input has reported a button it does not have, and ignored it.
  if (event.button < 0 || event.button >= Input::kMouseButtons) return;
  const unsigned bit = 1u << event.button;
  const bool down = event.kind == InputEventKind::MouseDown;
  // With buttons 0 and 1 held the mask is 3; releasing button 0 leaves 2, so moves still count as
  // dragging and are all kept.
  heldButtons_ = down ? heldButtons_ | bit : heldButtons_ & ~bit;
  // A move after this button event needs a step of its own behind it, or it would be replayed
  // before the button.
  hoverMove_.reset();
  InputScriptStep& step = AddStep(down ? Action::MouseDown : Action::MouseUp);
  step.button = event.button;
  step.at = ToViewport(event.position);
}

bool InputRecorder::Write(const std::filesystem::path& file, std::string& error) const {
  const auto fail = [&](const std::string& cause) {
    error = fmt::format("cannot write the input recording {}: {}", file.string(), cause);
    return false;
  };
  std::error_code failure;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure)
      return fail(fmt::format("cannot make the folder {}: {}", file.parent_path().string(),
                              failure.message()));
  }
  // This appends to the file name, so run.json becomes run.json.partial in the same folder.
  std::filesystem::path temporary = file;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      return fail(fmt::format("cannot create {}: {}", temporary.string(), std::strerror(errno)));
    out << script(file.string()).ToText();
    // Closing flushes the last buffered bytes, so a full disk shows in the check below, before the
    // rename.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, failure);
      return fail(fmt::format("writing {} failed", temporary.string()));
    }
  }
  std::filesystem::rename(temporary, file, failure);
  if (failure) {
    // The message is taken first because the remove below reuses `failure`.
    const std::string cause = failure.message();
    std::filesystem::remove(temporary, failure);
    return fail(cause);
  }
  return true;
}

}  // namespace engine
