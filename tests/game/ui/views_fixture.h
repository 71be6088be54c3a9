#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/anim/animation_system.h"
#include "engine/assets/asset_database.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine/built_objects.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world in which views are built as content describes them, with the tweens and animators
// they use.
class ViewsTest : public engine::test::WorldTest {
 protected:
  // Builds a template of `objects` (a JSON array of object entries, the first the root).
  engine::GameObject& Build(const std::string& objects) { return engine::BuildObjects(objects); }

  // The component T of the object at `path` under `root` ("" for the root itself).
  template <typename T>
  static T& Get(engine::GameObject& root, const std::string& path = "") {
    engine::GameObject* object = &root;
    if (!path.empty()) {
      engine::Transform* found = root.transform().Find(path);
      object = found == nullptr ? nullptr : &found->gameObject();
    }
    T* component = object == nullptr ? nullptr : object->GetComponent<T>();
    if (component == nullptr) throw std::runtime_error("no " + path + " component of that type");
    return *component;
  }

  // Writes a content file that the views' fields name as {"$asset": path}.
  void Write(const std::string& path, const std::string& text) {
    const auto file = folder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  engine::ScratchDir folder;
  engine::AssetDatabase assets{folder.path()};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
};

}  // namespace flockguard::test
