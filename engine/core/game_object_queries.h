#pragma once

// Searches over an object's hierarchy; included at the end of game_object.h, where GameObject
// and Transform are both complete.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

template <typename Visit>
bool GameObject::Walk(bool includeInactive, Visit&& visit) const {
  // A stack of its own rather than a call per level: a hierarchy may be deeper than the thread's
  // stack has room for. Children go on in reverse, so they come off in order.
  std::vector<Transform*> pending{transform_};
  while (!pending.empty()) {
    GameObject& object = pending.back()->gameObject();
    pending.pop_back();
    if (!includeInactive && !object.activeInHierarchy_) continue;
    if (visit(object)) return true;
    const std::vector<Transform*>& children = object.transform_->children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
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
