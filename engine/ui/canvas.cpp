/*
 * Keeps enabled canvases in a shared registry and draws root canvases through screen overlay
 * callbacks. OnEnable registers in both places and OnDisable undoes both. Drawing collects the
 * active graphics and lets each add itself to the draw list, while enabledCanvases gives the same
 * canvases in the opposite order, topmost first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/render/screen_draw_list.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"

namespace engine {

FG_DEFINE_TYPE(Canvas) {
  type.Field("sortingOrder", &Canvas::sortingOrder);
}

namespace {

RenderRegistry::List<Canvas>& Canvases() {
  static RenderRegistry::List<Canvas> list;
  return list;
}

}  // namespace

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFor(Screen::size()) : 1.0f;
}

std::vector<Canvas*> Canvas::enabledCanvases() {
  std::vector<Canvas*> canvases = Canvases().Live();
  // Only roots draw; latest enabled first among equals.
  std::erase_if(canvases, [](const Canvas* canvas) {
    // Starts at the parent, so the canvas doesn't count itself as the canvas above.
    const Transform* parent = canvas->transform().parent();
    return parent != nullptr && parent->gameObject().GetComponentInParent<Canvas>() != nullptr;
  });
  // The sort is stable, so the reversed order survives among equals: canvases listed as A, B, C
  // with orders 0, 5, 0 become C, B, A and then B, C, A.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder > b->sortingOrder;
  });
  return canvases;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  gameObject().Walk(false, [&out](GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->isActiveAndEnabled()) out.push_back(graphic);
    }
    return false;
  });
}

void Canvas::Draw(ScreenDrawList& list) const {
  std::vector<Graphic*> graphics;
  CollectGraphics(graphics);
  for (const Graphic* graphic : graphics)
    graphic->Populate(list);
}

void Canvas::OnEnable() {
  Canvases().Add(this, registrySlot_);
  const Ref<Canvas> self(this);
  overlay_ = ScreenOverlays::Add(sortingOrder, [self](ScreenDrawList& list) {
    const Canvas* canvas = self.get();
    if (canvas == nullptr) return;  // gone with its world, without OnDisable
    // Tested at each draw rather than once in OnEnable, because reparenting can make an enabled
    // canvas nested or a root.
    const Transform* parent = canvas->transform().parent();
    if (parent != nullptr && parent->gameObject().GetComponentInParent<Canvas>() != nullptr) return;
    canvas->Draw(list);
  });
}

void Canvas::OnDisable() {
  Canvases().Remove(registrySlot_);
  ScreenOverlays::Remove(overlay_);
}

}  // namespace engine
