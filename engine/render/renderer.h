#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/render/render_registry.h"

namespace engine {

class Material;

// Base of everything drawn in the world. `sharedMaterial(s)` are the assets as assigned, shared
// with every other user; the first write-access through `material()`/`materials()` replaces them
// with copies owned by this renderer, so edits stay local.
class Renderer : public Behaviour {
  FG_REFLECTED(Renderer, Behaviour)

 public:
  std::shared_ptr<Material> sharedMaterial() const;
  void set_sharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material (made from the shared one, or from the
  // default material when there is none).
  std::shared_ptr<Material> material();
  // Assigning one makes it this renderer's own.
  void set_material(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> materials();

  // What to draw slot `index` with: the material, or the default one.
  const Material& MaterialForDrawing(std::size_t index) const;

  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  // Inside some camera's view at the last visibility pass.
  bool isVisible() const { return visible_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;

 private:
  friend class RenderWorld;
  // Sends OnBecameVisible/Invisible to the enabled behaviours of this object.
  void SetVisible(bool visible);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: a copy made for this renderer
  bool visible_ = false;
  RenderRegistry::Slot registrySlot_;
};

}  // namespace engine
