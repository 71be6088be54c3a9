#include "engine/input/primary_pointer.h"

#include "engine/input/input.h"
#include "engine/input/pointer_sample.h"

namespace engine {

PrimaryPointer PrimaryPointer::Read() {
  PrimaryPointer pointer;
  pointer.interfaceId = PointerSample::kMousePointerId;
  if (Input::touchCount() == 0) {
    pointer.down = Input::GetMouseButtonDown(0);
    pointer.held = Input::GetMouseButton(0);
    pointer.up = Input::GetMouseButtonUp(0);
    pointer.position = Input::mousePosition();
    return pointer;
  }
  const Touch touch = Input::GetTouch(0);
  pointer.down = touch.phase == TouchPhase::Began;
  pointer.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  pointer.held = !pointer.up;
  pointer.position = touch.position;
  // The mouse standing in for a touch comes first and is the mouse pointer to the interface.
  const bool mouseTouch =
      Input::mouseActsAsTouch() && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0));
  if (!mouseTouch) pointer.interfaceId = touch.fingerId;
  return pointer;
}

}  // namespace engine
