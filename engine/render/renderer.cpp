/*
 * Keeps a renderer's material slots and its visible flag. materials_ and owned_ run in parallel,
 * so code that resizes one must resize the other; a false flag means the slot is still shared and
 * gets copied before it is handed out for editing. Enabling and disabling move the renderer in and
 * out of the registry, and SetVisible turns a changed answer into callbacks.
 */
#include "engine/render/renderer.h"

#include "engine/core/guarded_call.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/render_registry.h"

namespace engine {

FG_DEFINE_TYPE(Renderer) {
  // Goes through the shared accessors, so reading the property makes no copies and assigning it
  // resets the ownership flags.
  type.Property("materials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_[0] = std::move(material);
  owned_[0] = false;
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  if (!owned_[0]) {
    // An empty slot gets a copy of the default material, so that edits do not reach the default
    // itself.
    const Material& source = materials_[0] ? *materials_[0] : *Material::Default();
    materials_[0] = std::make_shared<Material>(source);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::set_material(std::shared_ptr<Material> material) {
  set_sharedMaterial(std::move(material));
  // Must follow set_sharedMaterial, which clears the flag.
  owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (owned_[i]) continue;
    const Material& source = materials_[i] ? *materials_[i] : *Material::Default();
    materials_[i] = std::make_shared<Material>(source);
    owned_[i] = true;
  }
  return materials_;
}

const Material& Renderer::MaterialForDrawing(std::size_t index) const {
  // A null or out-of-range slot falls back to the last one, then to the default: with two
  // materials, index 3 draws with the second.
  if (index < materials_.size() && materials_[index]) return *materials_[index];
  if (!materials_.empty() && materials_.back()) return *materials_.back();
  return *Material::Default();
}

void Renderer::OnEnable() {
  RenderRegistry::renderers().Add(this, registrySlot_);
}

void Renderer::OnDisable() {
  RenderRegistry::renderers().Remove(registrySlot_);
  // Once unlisted, the renderer is not reached by the visibility pass, so the flag has to be
  // cleared here.
  SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // Set before the callbacks run: one that disables this renderer comes back into this method and
  // must find the new state.
  visible_ = visible;
  // A callback may destroy its neighbours: hold them by handle.
  std::vector<Ref<Behaviour>> targets;
  for (Behaviour* behaviour : gameObject().GetComponents<Behaviour>())
    targets.emplace_back(behaviour);
  for (const Ref<Behaviour>& target : targets) {
    Behaviour* behaviour = target.get();
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
    if (visible) {
      GuardedCall(*behaviour, "OnBecameVisible", [&] { behaviour->OnBecameVisible(); });
    } else {
      GuardedCall(*behaviour, "OnBecameInvisible", [&] { behaviour->OnBecameInvisible(); });
    }
  }
}

}  // namespace engine
