#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/render_registry.h"

namespace engine {

class Graphic;
class ScreenDrawList;

// The root of an interface drawn over the cameras, covering the screen. Its graphics draw in
// hierarchy order (parents under children, earlier siblings under later ones); canvases draw by
// ascending sortingOrder. A CanvasScaler on the same object sets the scale from the reference
// screen. Only the root canvas of a hierarchy draws; nested canvases are plain elements.
class Canvas final : public Behaviour {
  FG_REFLECTED(Canvas, Behaviour)

 public:
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;

  // The enabled canvases, topmost (highest sortingOrder, latest) first.
  static std::vector<Canvas*> enabledCanvases();

  // The graphics to draw, bottom first, with what their groups allow (active objects only).
  void CollectGraphics(std::vector<Graphic*>& out) const;
  void Draw(ScreenDrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int overlay_ = 0;
  RenderRegistry::Slot registrySlot_;
};

}  // namespace engine
