/*
 * Declares the base of whatever is attached to a game object. It keeps a plain pointer to its
 * owner, which owns the component in turn, and passes lookups on to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

// Forward declarations only, because game_object.h includes this header.
class GameObject;
class Transform;

// Something attached to a game object. Created and destroyed only through its object.
class Component : public Object {
  FG_REFLECTED(Component, Object)

 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The bodies of these templates are in game_object_queries.h, where GameObject is complete.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  // Null while the constructor runs; GameObject fills it in afterwards, so constructors must not
  // call gameObject() or the accessors built on it.
  GameObject* gameObject_ = nullptr;
  bool destroying_ = false;
};

}  // namespace engine
