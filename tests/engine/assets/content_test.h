#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// A world over a fresh content folder the test writes its files into. Scenes are built two
// objects per slice, so asynchronous loads take several frames.
class ContentTest : public WorldTest {
 protected:
  ContentTest();

  // Writes `text` to the content path `path`, making its folders.
  void Write(std::string_view path, std::string_view text) const;
  // A scene manager over these scene paths.
  SceneManager& UseBuildList(std::vector<std::string> scenes);

  // Objects of the world's scenes, the live one and the persistent one.
  std::size_t ObjectsInWorld() const;
  // Every error logged so far, one a line, for failure messages.
  std::string LoggedErrors() const;
  // The first object of the active scene with this name, active or not; throws (failing the
  // test) when there is none.
  GameObject& Named(std::string_view name) const;

  static constexpr std::size_t kObjectsPerSlice = 2;

  ScratchDir folder;
  AssetDatabase assets{folder.path()};
  JsonSceneSource source{assets, kObjectsPerSlice};
  std::unique_ptr<SceneManager> manager;
};

// The T of `object`; throws (failing the test) when it has none.
template <typename T>
T& ComponentOf(const GameObject& object) {
  T* found = object.GetComponent<T>();
  if (found == nullptr)
    throw std::runtime_error("'" + object.name() + "' has no " + T::StaticType().name());
  return *found;
}

}  // namespace engine::test
