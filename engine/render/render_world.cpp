#include "engine/render/render_world.h"

#include <stdexcept>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
RenderWorld* currentRenderWorld = nullptr;
}  // namespace

RenderWorld::RenderWorld(World& world) : world_(world), previous_(currentRenderWorld) {
  currentRenderWorld = this;
  // Renderers enabled before this system existed are already in the registry.
  stageCallback_ = world_.AddStageCallback(FrameStage::Visibility, [this] { UpdateVisibility(); });
}

RenderWorld::~RenderWorld() {
  world_.RemoveStageCallback(stageCallback_);
  if (currentRenderWorld == this) currentRenderWorld = previous_;
}

RenderWorld& RenderWorld::Current() {
  if (currentRenderWorld == nullptr) throw std::logic_error("no RenderWorld exists");
  return *currentRenderWorld;
}

bool RenderWorld::HasCurrent() {
  return currentRenderWorld != nullptr;
}

void RenderWorld::UpdateVisibility() {
  views_.clear();
  for (const Camera* camera : Camera::allCameras())
    views_.emplace_back(camera->viewProjectionMatrix());
  // A callback may disable or destroy renderers: walk handles, not pointers.
  renderers_.clear();
  RenderRegistry::renderers().AppendLive(renderers_);
  for (const Ref<Renderer>& ref : renderers_) {
    Renderer* renderer = ref.get();
    if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
    // With no camera nothing is seen, whatever the box.
    if (views_.empty()) {
      renderer->SetVisible(false);
      continue;
    }
    const Bounds bounds = renderer->bounds();
    bool seen = false;
    for (const Frustum& view : views_) {
      if (view.Intersects(bounds)) {
        seen = true;
        break;
      }
    }
    renderer->SetVisible(seen);
  }
}

}  // namespace engine
