#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The objects of one loaded scene, in creation order. A scene owns its objects; destroying an
// object leaves an empty slot that the world compacts at the end of the frame.
class Scene {
 public:
  Scene(std::string name, int buildIndex, std::string path);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // -1 for scenes outside the build list.
  int buildIndex() const { return buildIndex_; }
  const std::string& path() const { return path_; }
  // Attached scenes are part of the running world; objects of an unattached scene being loaded
  // get no callbacks yet.
  bool isAttached() const { return attached_; }

  std::vector<GameObject*> GetRootGameObjects() const;
  std::vector<GameObject*> GetAllGameObjects() const;
  std::size_t objectCount() const;

 private:
  friend class World;
  std::string name_;
  int buildIndex_;
  std::string path_;
  bool attached_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t emptySlots_ = 0;
};

}  // namespace engine
