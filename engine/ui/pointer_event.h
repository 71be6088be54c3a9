#pragma once

#include "engine/input/pointer_sample.h"

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class GameObject;

// What interface handlers receive.
struct PointerEventData {
  int pointerId = -1;
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};
  Ref<GameObject> pointerEnter;  // the object under the pointer
  Ref<GameObject> pointerPress;  // the object that took the press
};

// Implemented by behaviours of interface objects. The event system sends each event to the
// first enabled implementer on the hit object or its parents.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};
// While pressed, every move goes to the object that took the press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};
// The drag object hears when a press has moved far enough to be a drag, and when that drag
// ends. A drag so begun is no click: the release clicks nothing.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
