#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Scene;
class Transform;
class World;

// A thing in a scene: a name, a transform, components, an active switch, a tag and a layer.
class GameObject final : public Object {
  FG_REFLECTED(GameObject, Object)

 public:
  // Makes an active object at the origin of the world's current scene.
  static GameObject& Create(std::string name = "GameObject");
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // 0 to 31; anything else is refused with an error.
  void set_layer(int layer);
  bool isStatic() const { return isStatic_; }
  void set_isStatic(bool isStatic) { isStatic_ = isStatic; }

  template <typename T>
  T& AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // Null, with an error, for an unknown or non-component type.
  Component* AddComponent(const TypeInfo& type);

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  Component* GetComponent(const TypeInfo& type) const;
  // Pre-order walk over this object and its descendants, skipping inactive subtrees unless asked;
  // stops when `visit` returns true. Any depth of hierarchy is fine.
  template <typename Visit>
  bool Walk(bool includeInactive, Visit&& visit) const;

  std::size_t componentCount() const { return components_.size(); }
  Component& componentAt(std::size_t index) const { return *components_[index]; }

 private:
  friend class World;
  friend class Transform;

  GameObject();
  void Attach(std::unique_ptr<Component> component);
  template <typename T>
  void AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  World* world_ = nullptr;
  std::size_t sceneIndex_ = 0;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isStatic_ = false;
  bool awaitingAwake_ = false;  // made inside a batch or an unattached scene: no callbacks yet
  bool destroying_ = false;
  bool destroyRequested_ = false;
};

}  // namespace engine

#include "engine/core/game_object_queries.h"
