#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_settings.h"
#include "engine/input/pointer_sample.h"
#include "engine/input/touch.h"
#include "engine/math/types.h"

namespace engine {

class World;

// The world's input: platform events posted during a frame become the next frame's input state
// at FrameStage::Input. "Down" and "up" are true for exactly the frame their event was applied;
// a release of something pressed in the same frame waits for the next frame, so a quick tap is
// seen as down for one frame and up the next. The statics read the current Input and answer
// "nothing pressed" when none exists.
class Input {
 public:
  static constexpr int kMouseButtons = 3;
  // Registers at FrameStage::Input with this order; input scripts post before it.
  static constexpr int kStageOrder = 0;

  // Becomes the current input until destroyed. The screen defaults to the 1080 x 1920 reference.
  explicit Input(World& world, InputSettings settings = {});
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Current();
  static bool HasCurrent();

  // The one way in for platform events (the window, input scripts, tests).
  void Post(InputEvent event);

  void SetSettings(InputSettings settings) { settings_ = std::move(settings); }
  void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
  static Vector2 screenSize();
  // (0,0) bottom-left to (1,1) top-right, in screen pixels.
  static Vector2 ViewportToScreenPoint(Vector2 viewport);

  // ---- mouse (0 left, 1 right, 2 middle)
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  // ---- touches; with mouseActsAsTouch (the default) the mouse's left button is touch 0
  // (finger id 0) ahead of real touches.
  static int touchCount();
  // An index out of range is logged and gives a default touch.
  static Touch GetTouch(int index);
  static bool mouseActsAsTouch();
  static void set_mouseActsAsTouch(bool on);

  // ---- keys by name (see key_names.h); an unknown name is logged once and reads false
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();

  // ---- virtual buttons and axes of the settings; an unknown name is logged once
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static float GetAxis(std::string_view name);

  // ---- the interface's hooks
  // This frame's pointers: the mouse (once it has moved or clicked) and each finger.
  static const std::vector<PointerSample>& pointers();
  // Called at FrameStage::Input after the state is updated; returns an id for the removal.
  int AddPointerListener(std::function<void(const std::vector<PointerSample>&)> listener);
  void RemovePointerListener(int id);
  // Called at FrameStage::Input with each event as it is applied to the state, in order; an event
  // that waits for the next frame is passed then. Returns an id for the removal.
  int AddAppliedEventListener(std::function<void(const InputEvent&)> listener);
  void RemoveAppliedEventListener(int id);
  // The interface tells whether a pointer is over one of its elements; none registered means no.
  static void SetPointerOverInterface(std::function<bool(int pointerId)> predicate);
  static bool IsPointerOverInterface(int pointerId);
  // The interface finds an element's screen centre by object name (input scripts click with it).
  using InterfaceLocator = std::function<std::optional<Vector2>(std::string_view objectName)>;
  static void SetInterfaceLocator(InterfaceLocator locator);
  static std::optional<Vector2> LocateInterfaceElement(std::string_view objectName);

 private:
  struct ControlState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  void Update();
  void BeginFrame();
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyTouch(const InputEvent& event);
  void NotifyApplied(const InputEvent& event);
  void UpdateMouseTouch();
  void BuildPointers();
  const ControlState* Key(std::string_view name) const;
  bool KeyState(std::string_view name, bool ControlState::*flag) const;
  bool ButtonState(std::string_view name, bool ControlState::*flag) const;
  // Logs `what` once per name.
  void WarnUnknown(std::string_view what, std::string_view name) const;

  World& world_;
  InputSettings settings_;
  int stageId_;
  Vector2 screenSize_{1080.0f, 1920.0f};
  std::vector<InputEvent> queue_;

  std::array<ControlState, kMouseButtons> mouseButtons_;
  Vector2 mousePosition_{0.0f, 0.0f};
  Vector2 mouseDelta_{0.0f, 0.0f};
  bool mouseSeen_ = false;
  bool mouseActsAsTouch_ = true;
  std::map<std::string, ControlState, std::less<>> keys_;
  std::vector<Touch> fingers_;
  std::optional<Touch> mouseTouch_;
  std::vector<Touch> touches_;
  std::vector<PointerSample> pointers_;

  std::vector<std::pair<int, std::function<void(const std::vector<PointerSample>&)>>> listeners_;
  std::vector<std::pair<int, std::function<void(const InputEvent&)>>> appliedListeners_;
  int nextListenerId_ = 1;
  std::function<bool(int)> pointerOverInterface_;
  InterfaceLocator interfaceLocator_;
  mutable std::set<std::string, std::less<>> warned_;

  Input* previous_ = nullptr;
};

}  // namespace engine
