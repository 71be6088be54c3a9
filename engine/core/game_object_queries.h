#pragma once

// Searches over an object's hierarchy; included at the end of game_object.h, where GameObject
// and Transform are both complete.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

template <typename Visit>
bool GameObject::Walk(bool includeInactive, Visit&& visit) const {
  auto& self = const_cast<GameObject&>(*this);
  if (!includeInactive && !activeInHierarchy_) return false;
  if (visit(self)) return true;
  for (Transform* child : transform_->children()) {
    if (child->gameObject().Walk(includeInactive, visit)) return true;
  }
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Walk(includeInactive,
       [&](GameObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Walk(includeInactive, [&](GameObject& object) {
    object.AppendComponents(found);
    return false;
  });
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    const GameObject& object = t->gameObject();
    if (!includeInactive && !object.activeInHierarchy()) continue;
    if (T* found = object.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
