#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/dispose_container.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace flockguard {

class SkinData;

// Dresses a character in the selected skin when it is made, and again whenever the selection
// changes: the body renderers take the skin's material and the skin's accessory is made under the
// anchor. A skin that names neither leaves the character exactly as modelled, adding no object.
// At its first frame it puts the skin's material on again: placed after the components that give
// the body its own material when they start (a unit's kind), the skin is worn over it.
class SkinWearer final : public engine::Behaviour {
  FG_REFLECTED(SkinWearer, engine::Behaviour)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~SkinWearer() override;

  const engine::GameObject* Accessory() const { return accessory_.get(); }

  std::vector<engine::Ref<engine::Renderer>> body;
  engine::Ref<engine::Transform> accessoryAnchor;

 private:
  void WearSelected();
  void Wear(const SkinData& skin);

  // The body's materials as modelled, put back for a skin without its own.
  std::vector<std::shared_ptr<engine::Material>> modelled_;
  const SkinData* worn_ = nullptr;
  engine::Ref<engine::GameObject> accessory_;
  DisposeContainer subscription_;
};

}  // namespace flockguard
