/*
 * Owns an object's components and tells the world about changes to them and to the active switch.
 * The constructor puts the transform first in the list, later components go through Attach, and
 * the destructor takes them off from the back. Changes made before the object has a world are
 * stored without any notice.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {

// Designers wire callbacks to SetActive.
FG_DEFINE_TYPE(GameObject) {
  type.Method("SetActive", &GameObject::SetActive);
}

GameObject& GameObject::Create(std::string name) {
  return World::Current().CreateGameObject(std::move(name));
}

GameObject::GameObject() {
  // Wired up by hand because AddComponent refuses transforms; each object has exactly this one.
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Newest first, the transform last: later components may refer to earlier ones.
  while (!components_.empty())
    components_.pop_back();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Only the object's own switch changes here; the world is left to react to it.
  if (world_) world_->OnActiveSelfChanged(*this);
}

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("Layer {} of '{}' is outside 0 to 31", layer, name());
    return;
  }
  layer_ = layer;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.IsA(Component::StaticType()) || !type.CanCreate()) {
    Log::Error("Cannot add '{}' to '{}': it is not a component that can be created", type.name(),
               name());
    return nullptr;
  }
  if (type.IsA(Transform::StaticType())) {
    Log::Error("'{}' already has its Transform", name());
    return nullptr;
  }
  std::unique_ptr<Reflected> made = type.Create();
  auto* component = dynamic_cast<Component*>(made.get());
  // `made` still owns the object here and frees it on return.
  if (component == nullptr) return nullptr;
  // Ownership is given up only after the cast succeeded, then taken over at once by the new
  // pointer.
  made.release();
  Attach(std::unique_ptr<Component>(component));
  return component;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : components_) {
    // Derived types match too, and the earliest added wins.
    if (component->GetType().IsA(type)) return component.get();
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference stays valid after the move and if the list grows, because the component itself
  // doesn't move.
  Component& attached = *component;
  attached.gameObject_ = this;
  components_.push_back(std::move(component));
  // Comes last, so the world sees a component that is already in the list and knows its owner.
  if (world_) world_->OnComponentAdded(*this, attached);
}

}  // namespace engine
