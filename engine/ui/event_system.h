#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class GameObject;
class Graphic;
class Input;
class World;

// Turns pointer samples into interface events and answers whether a pointer is over the
// interface. The input module calls ProcessPointer for every press, move and release it sees
// (the mouse as pointer -1, fingers by id), before the frame's Update; game code asks
// IsPointerOverGameObject so that a press on a button never also acts on the world below.
//
// A hit is the topmost graphic with raycastTarget under the point whose canvas groups block
// raycasts. A click is a press and a release over the same click handler. One per world, made
// after it (and after the world's Input, whose pointers it then takes each frame and which it
// answers whether a pointer is over the interface); the current one until destroyed.
class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();
  static bool HasCurrent();

  void ProcessPointer(const PointerSample& sample);

  // How far, in screen pixels, a press moves before it is a drag.
  static constexpr float kDragThreshold = 10;

  // True when the pointer's last sample was over an interface element. A finger lifted in an
  // earlier frame is over nothing.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // The topmost graphic hit at `screenPoint`, or null; and all hits, topmost first.
  Graphic* Raycast(const Vector2& screenPoint) const;
  std::vector<Graphic*> RaycastAll(const Vector2& screenPoint) const;

 private:
  struct Pointer {
    PointerEventData data;
    bool over = false;
    bool pressed = false;
    bool lifted = false;
    std::int64_t frame = 0;
    Ref<GameObject> downTarget;  // got OnPointerDown
    Ref<GameObject> dragTarget;
    bool dragging = false;
    bool dragTakesClick = false;  // the drag object began the drag, so the release clicks nothing
    std::vector<Ref<GameObject>> entered;  // hit object and its parents, innermost first
  };
  void UpdateHover(Pointer& pointer, GameObject* hit);
  void ConnectTo(Input& input);

  World& world_;
  std::map<int, Pointer> pointers_;
  EventSystem* previous_ = nullptr;
  Input* input_ = nullptr;
  int pointerListener_ = 0;
};

}  // namespace engine
