/*
 * Stores a scene's objects in creation order and lists them, passing over the null slots that
 * destroyed objects leave.
 */
#include "engine/core/scene.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::string path)
    : name_(std::move(name)), buildIndex_(buildIndex), path_(std::move(path)) {}

Scene::~Scene() {
  // Newest first, so children go before the parents they were made under.
  while (!objects_.empty())
    objects_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object && object->transform().parent() == nullptr) roots.push_back(object.get());
  }
  return roots;
}

std::vector<GameObject*> Scene::GetAllGameObjects() const {
  std::vector<GameObject*> all;
  for (const auto& object : objects_) {
    if (object) all.push_back(object.get());
  }
  return all;
}

std::size_t Scene::objectCount() const {
  // With 5 slots of which 2 are empty this gives 3; emptySlots_ must match the number of null
  // slots or the count is off.
  return objects_.size() - emptySlots_;
}

}  // namespace engine
