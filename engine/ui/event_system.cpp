/*
 * Turns pointer samples into enter, exit, down, up, drag and click calls on interface behaviours.
 * Each sample finds the topmost hit graphic, updates the hover chain, then advances the press
 * state kept per pointer id. Objects remembered between samples are held by Ref, as they may be
 * destroyed in the meantime. Construction makes the system current and, if an Input exists, hooks
 * into it; the destructor unhooks it again.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/guarded_call.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

EventSystem* currentEventSystem = nullptr;

// The enabled behaviour on `object` implementing Handler, or null.
template <typename Handler>
Behaviour* HandlerOn(const GameObject& object) {
  for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
    if (behaviour->isActiveAndEnabled() && dynamic_cast<Handler*>(behaviour) != nullptr)
      return behaviour;
  }
  return nullptr;
}

// The object at or above `from` that handles Handler, or null.
template <typename Handler>
GameObject* HandlerObject(GameObject* from) {
  for (Transform* at = from ? &from->transform() : nullptr; at != nullptr; at = at->parent()) {
    if (HandlerOn<Handler>(at->gameObject()) != nullptr) return &at->gameObject();
  }
  return nullptr;
}

// Calls every enabled Handler on `object`.
template <typename Handler, typename Call>
void Send(GameObject* object, const char* callback, Call call) {
  if (object == nullptr) return;
  // The targets are gathered before the first call because a handler may destroy or disable other
  // behaviours on the object; each is checked again through its Ref just before its own call.
  std::vector<Ref<Behaviour>> targets;
  for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
    if (dynamic_cast<Handler*>(behaviour) != nullptr) targets.emplace_back(behaviour);
  }
  for (const Ref<Behaviour>& target : targets) {
    Behaviour* behaviour = target.get();
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
    GuardedCall(*behaviour, callback, [&] { call(*dynamic_cast<Handler*>(behaviour)); });
  }
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), previous_(currentEventSystem) {
  currentEventSystem = this;
  // The link is made only here, so an Input created later isn't picked up and its samples must be
  // passed to ProcessPointer directly.
  if (Input::HasCurrent()) ConnectTo(Input::Current());
}

EventSystem::~EventSystem() {
  // The installed functions capture `this`, so they must go before the object does, which needs
  // the Input to be still alive.
  if (input_ != nullptr) {
    input_->RemovePointerListener(pointerListener_);
    Input::SetPointerOverInterface({});
    Input::SetInterfaceLocator({});
  }
  if (currentEventSystem == this) currentEventSystem = previous_;
}

void EventSystem::ConnectTo(Input& input) {
  input_ = &input;
  // Every pointer of the frame reaches the interface before Update, and the world below asks
  // the interface first.
  pointerListener_ = input.AddPointerListener([this](const std::vector<PointerSample>& samples) {
    for (const PointerSample& sample : samples)
      ProcessPointer(sample);
  });
  Input::SetPointerOverInterface(
      [this](int pointerId) { return IsPointerOverGameObject(pointerId); });
  // Input scripts click interface elements by object name, at the centre of their rectangle.
  Input::SetInterfaceLocator([this](std::string_view name) -> std::optional<Vector2> {
    GameObject* object = world_.Find(name);
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return std::nullopt;
    return rect->worldRect().center();
  });
}

EventSystem& EventSystem::Current() {
  if (currentEventSystem == nullptr) throw std::logic_error("no EventSystem exists");
  return *currentEventSystem;
}

bool EventSystem::HasCurrent() {
  return currentEventSystem != nullptr;
}

// Graphics are scanned backwards because CollectGraphics lists them bottom first. A graphic whose
// groups don't block raycasts is skipped rather than ending the search, so what lies beneath it
// can still be hit.
std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  std::vector<Graphic*> hits;
  for (const Canvas* canvas : Canvas::enabledCanvases()) {
    std::vector<Graphic*> graphics;
    canvas->CollectGraphics(graphics);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* graphic = *it;
      if (!graphic->raycastTarget || !graphic->Hit(screenPoint)) continue;
      if (!CanvasGroup::EffectAt(graphic->gameObject()).blocksRaycasts) continue;
      hits.push_back(graphic);
    }
  }
  return hits;
}

Graphic* EventSystem::Raycast(const Vector2& screenPoint) const {
  const std::vector<Graphic*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  if (found == pointers_.end()) return false;
  const Pointer& pointer = found->second;
  // A lifted finger keeps its answer through the frame of its release, so game code running later
  // in that frame still sees it: lifted over a button in frame 10, it reads true in 10 and false
  // from 11.
  if (pointer.lifted && pointer.frame < world_.clock().frameCount) return false;
  return pointer.over;
}

// Only the difference between the old and new chains is reported. Moving between two buttons of
// one panel exits the first and enters the second, while the panel hears nothing. Exits run
// innermost first, enters outermost first.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* at = hit ? &hit->transform() : nullptr; at != nullptr; at = at->parent())
    chain.emplace_back(&at->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  const std::vector<Ref<GameObject>> before = pointer.entered;
  pointer.entered = chain;
  pointer.data.pointerEnter = hit;
  for (const Ref<GameObject>& left : before) {
    if (left && !contains(chain, left)) {
      Send<IPointerExitHandler>(left.get(), "OnPointerExit",
                                [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    }
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it && !contains(before, *it)) {
      Send<IPointerEnterHandler>(it->get(), "OnPointerEnter",
                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    }
  }
}

void EventSystem::ProcessPointer(const PointerSample& sample) {
  Pointer& pointer = pointers_[sample.pointerId];
  // A finger id pressed again after a lift is a new touch and must not inherit the old one's
  // state.
  if (pointer.lifted && sample.phase == PointerPhase::Down) pointer = Pointer();
  pointer.frame = world_.clock().frameCount;
  pointer.data.pointerId = sample.pointerId;
  pointer.data.delta = sample.position - pointer.data.position;
  pointer.data.position = sample.position;

  Graphic* graphic = Raycast(sample.position);
  GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
  pointer.over = hit != nullptr;
  // Runs before the phase is handled, so a new touch gets OnPointerEnter ahead of OnPointerDown.
  UpdateHover(pointer, hit);

  switch (sample.phase) {
    case PointerPhase::Down: {
      pointer.pressed = true;
      pointer.lifted = false;
      pointer.dragging = false;
      pointer.dragTakesClick = false;
      pointer.data.pressPosition = sample.position;
      // A new touch has no earlier position to measure from, so the difference computed above is
      // discarded.
      pointer.data.delta = Vector2(0);
      // Each kind of event searches upwards on its own, so a press on a label can give the click
      // to its button and the drag to a panel further up.
      GameObject* down = HandlerObject<IPointerDownHandler>(hit);
      GameObject* click = HandlerObject<IPointerClickHandler>(hit);
      pointer.downTarget = down;
      pointer.dragTarget = HandlerObject<IDragHandler>(hit);
      // The press belongs to what would take the click, else to what took the down.
      pointer.data.pointerPress = click ? click : down;
      Send<IPointerDownHandler>(down, "OnPointerDown",
                                [&](IPointerDownHandler& h) { h.OnPointerDown(pointer.data); });
      break;
    }
    case PointerPhase::Held:
    case PointerPhase::Hover:
      if (pointer.pressed && pointer.dragTarget) {
        // Measured from the press position, not between samples, so slow movement adds up: from
        // (100, 100), reaching (106, 108) is exactly 10 and starts the drag.
        if (!pointer.dragging &&
            Distance(pointer.data.position, pointer.data.pressPosition) >= kDragThreshold) {
          pointer.dragging = true;
          // A target that handles OnBeginDrag claims the gesture and suppresses the click; one
          // with only OnDrag leaves the click possible.
          pointer.dragTakesClick = HandlerOn<IBeginDragHandler>(*pointer.dragTarget) != nullptr;
          Send<IBeginDragHandler>(pointer.dragTarget.get(), "OnBeginDrag",
                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer.data); });
        }
        Send<IDragHandler>(pointer.dragTarget.get(), "OnDrag",
                           [&](IDragHandler& h) { h.OnDrag(pointer.data); });
      }
      break;
    case PointerPhase::Up: {
      if (!pointer.pressed) break;
      pointer.pressed = false;
      // Goes to the object that took the press, even if the pointer has since moved off it.
      Send<IPointerUpHandler>(pointer.downTarget.get(), "OnPointerUp",
                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
      if (pointer.dragging) {
        Send<IEndDragHandler>(pointer.dragTarget.get(), "OnEndDrag",
                              [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
      }
      // Handlers are compared, not hit graphics: pressing a button's label and releasing on its
      // icon still clicks, as both lead up to the same button.
      GameObject* click = HandlerObject<IPointerClickHandler>(hit);
      if (click != nullptr && pointer.data.pointerPress == click && !pointer.dragTakesClick) {
        Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) {
          h.OnPointerClick(pointer.data);
        });
      }
      pointer.data.pointerPress = nullptr;
      pointer.downTarget = nullptr;
      pointer.dragTarget = nullptr;
      pointer.dragging = false;
      pointer.dragTakesClick = false;
      // A lifted finger is gone: it leaves what it was over. The mouse stays where it is.
      if (sample.pointerId >= 0) {
        pointer.lifted = true;
        UpdateHover(pointer, nullptr);
      }
      break;
    }
  }
}

}  // namespace engine
