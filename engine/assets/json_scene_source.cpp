/*
 * Builds a scene from a JSON document in slices, one per Advance call. The first call reads the
 * file and begins the builder, the following ones build a limited number of objects each, and a
 * last one finishes and settles the outcome. done_ ends the job on success and failure alike; Fail
 * also fills error_ and discards what was built.
 */
#include "engine/assets/json_scene_source.h"

#include <filesystem>
#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/document_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class JsonSceneJob final : public SceneBuildJob {
 public:
  JsonSceneJob(World& world, AssetDatabase& assets, std::string path, Scene& target,
               std::size_t objectsPerSlice)
      : world_(world),
        assets_(assets),
        path_(std::move(path)),
        target_(target),
        objectsPerSlice_(objectsPerSlice) {}

  float Advance() override {
    if (done_) return 1;
    // The scope lasts for this call only, so each slice opens it again for target_.
    World::CreationScope scope(world_, target_);
    if (!document_) {
      ReadAndBegin();
    } else if (!builder_->allBuilt()) {
      // With 32 objects per slice, 70 entries take three calls (32, 32, 6); Finish then waits for
      // a call of its own.
      for (std::size_t i = 0; i < objectsPerSlice_ && !builder_->allBuilt(); ++i)
        builder_->BuildNext();
    } else {
      builder_->Finish();
      Conclude();
    }
    return Fraction();
  }

  bool done() const override { return done_; }
  const std::string& error() const override { return error_; }

 private:
  void ReadAndBegin() {
    std::string problem;
    document_ = assets_.ReadDocument(path_, problem);
    if (!document_) {
      Fail(problem);
      return;
    }
    builder_.emplace(world_, assets_, *document_, path_, DocumentKind::Scene);
    if (!builder_->Begin()) {
      Conclude();
      return;
    }
    const std::string stem = std::filesystem::path(path_).stem().string();
    // The name is optional, but a string that differs from the file's stem fails the job: "Town"
    // in Village.json is refused.
    if (document_->contains("scene") && (*document_)["scene"].is_string() &&
        (*document_)["scene"].get<std::string>() != stem) {
      Fail(path_ + ": /scene: the scene is named '" + (*document_)["scene"].get<std::string>() +
           "' but its file is " + stem + ".json; name and file must match");
    }
  }

  void Conclude() {
    if (builder_->failed()) {
      std::string all;
      for (const std::string& problem : builder_->errors())
        all += (all.empty() ? "" : "\n") + problem;
      Fail(all);
      return;
    }
    done_ = true;
  }

  void Fail(std::string problem) {
    error_ = std::move(problem);
    done_ = true;
    // There is no builder yet when reading the document failed.
    if (builder_) builder_->Discard();
  }

  // With 8 entries the total is 10: 0.1 after reading, 0.9 once all objects are built, and 1 only
  // when done_ is set.
  float Fraction() const {
    if (done_) return 1;
    if (!builder_) return 0;
    // Reading the file, each object, and resolving references count alike.
    const auto total = static_cast<float>(builder_->entryCount() + 2);
    return static_cast<float>(builder_->builtCount() + 1) / total;
  }

  World& world_;
  AssetDatabase& assets_;
  std::string path_;
  Scene& target_;
  std::size_t objectsPerSlice_;
  std::optional<Json> document_;
  // Made from *document_ and declared after it, so it is destroyed first.
  std::optional<DocumentBuilder> builder_;
  std::string error_;
  bool done_ = false;
};

}  // namespace

// Reads nothing yet; the file is opened by the first Advance.
std::unique_ptr<SceneBuildJob> JsonSceneSource::Begin(World& world, const std::string& path,
                                                      Scene& target) {
  return std::make_unique<JsonSceneJob>(world, assets_, path, target, objectsPerSlice_);
}

}  // namespace engine
