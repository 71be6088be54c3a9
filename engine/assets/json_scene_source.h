#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_source.h"

namespace engine {

class AssetDatabase;

// Builds scene documents of the content folder: the file is read in one slice, then the objects a
// few at a time, then references are resolved.
class JsonSceneSource final : public SceneSource {
 public:
  explicit JsonSceneSource(AssetDatabase& assets, std::size_t objectsPerSlice = 32)
      : assets_(assets), objectsPerSlice_(objectsPerSlice) {}

  std::unique_ptr<SceneBuildJob> Begin(World& world, const std::string& path,
                                       Scene& target) override;

 private:
  AssetDatabase& assets_;
  std::size_t objectsPerSlice_;
};

}  // namespace engine
