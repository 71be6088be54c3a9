/*
 * Turns queued platform events into per-frame state for the mouse, keys and fingers, and answers
 * queries about it. Post only queues; Update, run by the world at FrameStage::Input, clears the
 * last frame's changes, applies each event or holds it back, then rebuilds the touch and pointer
 * lists and calls the listeners. Held-back events lead the next frame's queue. The static queries
 * read the instance in currentInput and fall back to neutral values without one, while the static
 * setters go through Current, which throws.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/input/key_names.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The newest Input is current. Each remembers the one before it in previous_, and its destructor
// puts that one back.
Input* currentInput = nullptr;

// Events of one control keep their order: once one waits for the next frame, so do the rest.
std::string ControlOf(const InputEvent& event) {
  // All mouse events share one control, so a release that has to wait also holds back later moves,
  // and the pointer cannot run ahead of it. Keys and fingers wait separately: a delayed "key a"
  // does not delay "key b".
  switch (event.kind) {
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp:
    case InputEventKind::MouseMove:
      return "mouse";
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
      return "key " + event.key;
    default:
      return "finger " + std::to_string(event.fingerId);
  }
}

// A touch in either phase stays listed for the rest of its frame and is removed by the next
// BeginFrame.
bool Ending(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input(World& world, InputSettings settings)
    : world_(world), settings_(std::move(settings)), previous_(currentInput) {
  stageId_ = world_.AddStageCallback(
      FrameStage::Input, [this] { Update(); }, kStageOrder);
  currentInput = this;
}

Input::~Input() {
  // The stage callback captures this, so it must not outlive the object.
  world_.RemoveStageCallback(stageId_);
  // If a newer Input has taken over, it stays current.
  if (currentInput == this) currentInput = previous_;
}

Input& Input::Current() {
  if (currentInput == nullptr) throw std::logic_error("no Input exists");
  return *currentInput;
}

bool Input::HasCurrent() {
  return currentInput != nullptr;
}

void Input::Post(InputEvent event) {
  queue_.push_back(std::move(event));
}

Vector2 Input::screenSize() {
  return currentInput ? currentInput->screenSize_ : Vector2{1080.0f, 1920.0f};
}

Vector2 Input::ViewportToScreenPoint(Vector2 viewport) {
  // Multiplies per axis: (0.5, 0.5) on a 1080 x 1920 screen gives (540, 960).
  return viewport * screenSize();
}

void Input::Update() {
  BeginFrame();
  // Taken before any event is applied, so mouseDelta_ is the net movement of the frame, however
  // many moves it held.
  const Vector2 previousMouse = mousePosition_;
  // The queue is emptied first, so events posted by listeners during the loop wait for the next
  // frame and cannot prolong this one.
  std::vector<InputEvent> events = std::move(queue_);
  queue_.clear();
  std::vector<InputEvent> waiting;
  std::set<std::string> held;
  for (InputEvent& event : events) {
    std::string control = ControlOf(event);
    // The held test must come first, so that an event behind a waiting one is not even tried. For
    // down, up, down of one key, the first is applied, the up is refused because the key went down
    // this frame, and the second down waits behind it.
    if (held.count(control) == 0 && Apply(event)) {
      NotifyApplied(event);
      continue;
    }
    held.insert(std::move(control));
    waiting.push_back(std::move(event));
  }
  // Events posted by listeners meanwhile come after the ones that waited.
  waiting.insert(waiting.end(), queue_.begin(), queue_.end());
  queue_ = std::move(waiting);
  mouseDelta_ = mousePosition_ - previousMouse;
  UpdateMouseTouch();
  touches_.clear();
  if (mouseTouch_) touches_.push_back(*mouseTouch_);
  touches_.insert(touches_.end(), fingers_.begin(), fingers_.end());
  BuildPointers();
  // Listeners may add or remove listeners, so a copy is walked: one added now is first called next
  // frame, and one removed now may still be called this time.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) {
    try {
      listener(pointers_);
    } catch (const std::exception& error) {
      Log::Error("Exception in a pointer listener: {}", error.what());
    }
  }
}

// Ends the one-frame states of the previous frame. It must run before any event is applied,
// because Apply and ApplyTouch use those states to decide whether an event has to wait.
void Input::BeginFrame() {
  for (ControlState& button : mouseButtons_)
    button.down = button.up = false;
  for (auto it = keys_.begin(); it != keys_.end();) {
    it->second.down = it->second.up = false;
    // Keys that are no longer held are dropped, so the map stays small. A released key survives
    // until here so that its up flag can be read for one frame.
    it = it->second.held ? std::next(it) : keys_.erase(it);
  }
  std::erase_if(fingers_, [](const Touch& touch) { return Ending(touch.phase); });
  // Remaining fingers count as still until an event moves them; the delta restarts at zero because
  // ApplyTouch adds to it.
  for (Touch& touch : fingers_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0.0f, 0.0f};
  }
}

// True means the event is finished with, even if it was ignored; false puts it back in the queue.
// Unknown buttons and keys therefore return true, or they would come back every frame.
bool Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEventKind::MouseMove:
      mousePosition_ = event.position;
      mouseSeen_ = true;
      return true;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp: {
      if (event.button < 0 || event.button >= kMouseButtons) {
        WarnUnknown("mouse button", std::to_string(event.button));
        return true;
      }
      ControlState& button = mouseButtons_[static_cast<std::size_t>(event.button)];
      // Tested before the position is stored, so the mouse stays where it was pressed for the
      // frame that reports the press.
      if (event.kind == InputEventKind::MouseUp && button.down) return false;
      mousePosition_ = event.position;
      mouseSeen_ = true;
      // A repeated down while the button is held sets nothing, and neither does an up without a
      // press. A press right after an applied release does count, so up and down can both be true
      // in one frame.
      if (event.kind == InputEventKind::MouseDown && !button.held) {
        button.held = button.down = true;
      } else if (event.kind == InputEventKind::MouseUp && button.held) {
        button.held = false;
        button.up = true;
      }
      return true;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp: {
      if (!IsKeyName(event.key)) {
        WarnUnknown("key", event.key);
        return true;
      }
      ControlState& key = keys_[event.key];
      // For a quick tap, frame one has held and down set. In the next, BeginFrame has cleared
      // down, so the waiting release is applied and sets up.
      if (event.kind == InputEventKind::KeyUp && key.down) return false;
      if (event.kind == InputEventKind::KeyDown && !key.held) {
        key.held = key.down = true;
      } else if (event.kind == InputEventKind::KeyUp && key.held) {
        key.held = false;
        key.up = true;
      }
      return true;
    }
    default:
      return ApplyTouch(event);
  }
}

// Follows each finger by id from down to lift. Like Apply, it returns false for an event that must
// wait for the next frame.
bool Input::ApplyTouch(const InputEvent& event) {
  auto found = std::find_if(fingers_.begin(), fingers_.end(),
                            [&](const Touch& touch) { return touch.fingerId == event.fingerId; });
  if (event.kind == InputEventKind::TouchDown) {
    if (found == fingers_.end()) {
      fingers_.push_back(Touch{event.fingerId, event.position, {0.0f, 0.0f}, TouchPhase::Began});
      return true;
    }
    // Lifted this frame: the new touch starts next frame. Otherwise a repeated down is a move.
    if (Ending(found->phase)) return false;
  }
  if (found == fingers_.end()) return true;  // a finger nobody saw go down
  Touch& touch = *found;
  // The finger has already lifted this frame, so what follows belongs to a later touch and must
  // not alter the finished one.
  if (Ending(touch.phase)) return false;
  const bool lifting =
      event.kind == InputEventKind::TouchUp || event.kind == InputEventKind::TouchCancel;
  // Lifting now would replace Began before anyone could read it.
  if (lifting && touch.phase == TouchPhase::Began) return false;
  // Several moves in a frame add up: from (10, 10) to (15, 10) and on to (20, 12) gives a delta of
  // (10, 2).
  touch.deltaPosition += event.position - touch.position;
  touch.position = event.position;
  if (lifting) {
    touch.phase = event.kind == InputEventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
  } else if (touch.phase != TouchPhase::Began) {
    // Judged by the summed delta, so a finger that moves and returns within the frame is
    // Stationary. A finger that began this frame keeps Began even if it has moved.
    touch.phase =
        touch.deltaPosition == Vector2{0.0f, 0.0f} ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  return true;
}

// Runs straight after each event, so listeners see key and button state as of that event. The
// touch and pointer lists still hold the previous frame's values, as Update rebuilds them after
// the loop.
void Input::NotifyApplied(const InputEvent& event) {
  auto listeners = appliedListeners_;
  for (auto& [id, listener] : listeners) {
    try {
      listener(event);
    } catch (const std::exception& error) {
      Log::Error("Exception in an applied-event listener: {}", error.what());
    }
  }
}

void Input::UpdateMouseTouch() {
  const ControlState& button = mouseButtons_[0];
  // The button's up frame still counts, so the touch can report Ended; the frame after that
  // removes it.
  if (!mouseActsAsTouch_ || !(button.held || button.up)) {
    mouseTouch_.reset();
    return;
  }
  if (button.down || !mouseTouch_) {
    mouseTouch_ = Touch{0, mousePosition_, {0.0f, 0.0f}, TouchPhase::Began};
    // The button is held but was not pressed this frame, as when mouseActsAsTouch is switched on
    // in mid-press. The touch then joins without a Began.
    if (!button.down) mouseTouch_->phase = TouchPhase::Stationary;
  } else {
    mouseTouch_->deltaPosition = mousePosition_ - mouseTouch_->position;
    mouseTouch_->position = mousePosition_;
    mouseTouch_->phase = mouseTouch_->deltaPosition == Vector2{0.0f, 0.0f} ? TouchPhase::Stationary
                                                                           : TouchPhase::Moved;
  }
  // Comes last so that a release overrides the phase chosen above, while the final movement stays
  // in deltaPosition.
  if (button.up) mouseTouch_->phase = TouchPhase::Ended;
}

// Reads fingers_ and not touches_, so the touch made from the mouse is not reported a second time
// beside the mouse's own sample.
void Input::BuildPointers() {
  pointers_.clear();
  if (mouseSeen_) {
    const ControlState& button = mouseButtons_[0];
    // The order of the tests matters: when a release and a new press fall in the same frame, down
    // is tested first and the pointer reports Down.
    const PointerPhase phase = button.down   ? PointerPhase::Down
                               : button.up   ? PointerPhase::Up
                               : button.held ? PointerPhase::Held
                                             : PointerPhase::Hover;
    pointers_.push_back(PointerSample{PointerSample::kMousePointerId, mousePosition_, phase});
  }
  for (const Touch& touch : fingers_) {
    const PointerPhase phase = touch.phase == TouchPhase::Began ? PointerPhase::Down
                               : Ending(touch.phase)            ? PointerPhase::Up
                                                                : PointerPhase::Held;
    pointers_.push_back(PointerSample{touch.fingerId, touch.position, phase});
  }
}

void Input::WarnUnknown(std::string_view what, std::string_view name) const {
  std::string key = std::string(what) + " " + std::string(name);
  // The kind is part of the key, so the same unknown name is logged once as a key and once as a
  // virtual button.
  if (!warned_.insert(key).second) return;
  Log::Error("Input: there is no {} named '{}'", what, name);
}

// ---- mouse

bool Input::GetMouseButton(int button) {
  // An index outside 0 to 2 reads as not pressed and is not logged.
  return currentInput && button >= 0 && button < kMouseButtons &&
         currentInput->mouseButtons_[static_cast<std::size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) {
  return currentInput && button >= 0 && button < kMouseButtons &&
         currentInput->mouseButtons_[static_cast<std::size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) {
  return currentInput && button >= 0 && button < kMouseButtons &&
         currentInput->mouseButtons_[static_cast<std::size_t>(button)].up;
}

Vector2 Input::mousePosition() {
  return currentInput ? currentInput->mousePosition_ : Vector2{0.0f, 0.0f};
}

// ---- touches

int Input::touchCount() {
  return currentInput ? static_cast<int>(currentInput->touches_.size()) : 0;
}

Touch Input::GetTouch(int index) {
  // Without a current Input the count is 0, so every index ends here and the access below never
  // meets a null pointer.
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch({}): there are {} touches", index, touchCount());
    return Touch{};
  }
  return currentInput->touches_[static_cast<std::size_t>(index)];
}

bool Input::mouseActsAsTouch() {
  return currentInput ? currentInput->mouseActsAsTouch_ : true;
}

void Input::set_mouseActsAsTouch(bool on) {
  Current().mouseActsAsTouch_ = on;
}

// ---- keys

const Input::ControlState* Input::Key(std::string_view name) const {
  if (!IsKeyName(name)) {
    WarnUnknown("key", name);
    return nullptr;
  }
  const auto found = keys_.find(name);
  return found != keys_.end() ? &found->second : nullptr;
}

// The member pointer selects held, down or up, so the three key queries share one lookup.
bool Input::KeyState(std::string_view name, bool ControlState::*flag) const {
  const ControlState* key = Key(name);
  return key && key->*flag;
}

bool Input::GetKey(std::string_view name) {
  return currentInput && currentInput->KeyState(name, &ControlState::held);
}

bool Input::GetKeyDown(std::string_view name) {
  return currentInput && currentInput->KeyState(name, &ControlState::down);
}

bool Input::GetKeyUp(std::string_view name) {
  return currentInput && currentInput->KeyState(name, &ControlState::up);
}

bool Input::anyKey() {
  if (!currentInput) return false;
  return !currentInput->keys_.empty() ||
         std::any_of(currentInput->mouseButtons_.begin(), currentInput->mouseButtons_.end(),
                     [](const ControlState& button) { return button.held; });
}

// ---- virtual buttons and axes

bool Input::ButtonState(std::string_view name, bool ControlState::*flag) const {
  const auto found = std::find_if(settings_.buttons.begin(), settings_.buttons.end(),
                                  [&](const VirtualButton& button) { return button.name == name; });
  if (found == settings_.buttons.end()) {
    WarnUnknown("virtual button", name);
    return false;
  }
  for (const std::string& key : found->keys) {
    if (KeyState(key, flag)) return true;
  }
  for (int mouse : found->mouseButtons) {
    if (mouse >= 0 && mouse < kMouseButtons && mouseButtons_[static_cast<std::size_t>(mouse)].*flag)
      return true;
  }
  return false;
}

bool Input::GetButton(std::string_view name) {
  return currentInput && currentInput->ButtonState(name, &ControlState::held);
}

bool Input::GetButtonDown(std::string_view name) {
  return currentInput && currentInput->ButtonState(name, &ControlState::down);
}

// For a button bound to two keys, letting go of one while the other is held gives false; letting
// go of the second gives true.
bool Input::GetButtonUp(std::string_view name) {
  // Released only when the last of its controls lets go.
  return currentInput && currentInput->ButtonState(name, &ControlState::up) &&
         !currentInput->ButtonState(name, &ControlState::held);
}

float Input::GetAxis(std::string_view name) {
  if (!currentInput) return 0;
  const auto& axes = currentInput->settings_.axes;
  const auto axis = std::find_if(axes.begin(), axes.end(),
                                 [&](const VirtualAxis& entry) { return entry.name == name; });
  if (axis == axes.end()) {
    currentInput->WarnUnknown("virtual axis", name);
    return 0;
  }
  const auto anyHeld = [](const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [](const std::string& key) { return GetKey(key); });
  };
  // Opposite keys held together cancel to 0. Mouse movement is added on top without a clamp: one
  // positive key, a delta of 4 and a sensitivity of 0.5 give 1 + 2 = 3.
  float value = (anyHeld(axis->positive) ? 1.0f : 0.0f) - (anyHeld(axis->negative) ? 1.0f : 0.0f);
  if (axis->mouse == "x") value += currentInput->mouseDelta_.x * axis->sensitivity;
  if (axis->mouse == "y") value += currentInput->mouseDelta_.y * axis->sensitivity;
  return value;
}

// ---- the interface's hooks

const std::vector<PointerSample>& Input::pointers() {
  // Gives callers a valid empty list to refer to when there is no Input. Otherwise the reference
  // is to the live list, whose contents the next Update replaces.
  static const std::vector<PointerSample> none;
  return currentInput ? currentInput->pointers_ : none;
}

int Input::AddPointerListener(std::function<void(const std::vector<PointerSample>&)> listener) {
  // Both kinds of listener draw ids from one counter, but each removal searches only its own list,
  // so an id must go back to the matching function.
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Input::RemovePointerListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

int Input::AddAppliedEventListener(std::function<void(const InputEvent&)> listener) {
  appliedListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Input::RemoveAppliedEventListener(int id) {
  std::erase_if(appliedListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Input::SetPointerOverInterface(std::function<bool(int)> predicate) {
  Current().pointerOverInterface_ = std::move(predicate);
}

bool Input::IsPointerOverInterface(int pointerId) {
  // Calling an empty std::function throws, so an unset predicate is tested for first and counts as
  // no.
  return currentInput && currentInput->pointerOverInterface_ &&
         currentInput->pointerOverInterface_(pointerId);
}

void Input::SetInterfaceLocator(InterfaceLocator locator) {
  Current().interfaceLocator_ = std::move(locator);
}

std::optional<Vector2> Input::LocateInterfaceElement(std::string_view objectName) {
  // No result can mean that no locator is set or that the locator found nothing; callers cannot
  // tell the two apart.
  if (!currentInput || !currentInput->interfaceLocator_) return std::nullopt;
  return currentInput->interfaceLocator_(objectName);
}

}  // namespace engine
