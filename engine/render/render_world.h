#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/frustum.h"

namespace engine {

class Renderer;
class World;

// The render module's per-world system, made after the World in every run, headless or not.
// In FrameStage::Visibility it tests each enabled renderer's bounds against every enabled
// camera's view and sends OnBecameVisible / OnBecameInvisible to the behaviours of the
// renderer's object when the answer changes. Drawing is the Display's.
class RenderWorld {
 public:
  explicit RenderWorld(World& world);
  ~RenderWorld();
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  static RenderWorld& Current();
  static bool HasCurrent();

  void UpdateVisibility();

 private:
  World& world_;
  int stageCallback_ = 0;
  RenderWorld* previous_ = nullptr;
  // Kept from pass to pass so that a pass allocates nothing.
  std::vector<Frustum> views_;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
