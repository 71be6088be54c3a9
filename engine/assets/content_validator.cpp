/*
 * Loads a content folder piece by piece and gathers the problems instead of stopping at the first.
 * The build list is checked first; then each JSON file is parsed and sent, by the members at its
 * top level, to a scene build, a template build or a plain asset load. One world and one asset
 * database serve the whole run, so each check throws away the detached scene it built in before
 * the next begins.
 */
#include "engine/assets/content_validator.h"

#include <algorithm>
#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/build_list.h"
#include "engine/assets/document_builder.h"
#include "engine/assets/json_scene_source.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/read_context.h"

namespace engine {
namespace {

void Append(std::vector<std::string>& problems, const std::string& text) {
  // A failed scene's error holds one problem a line.
  std::size_t start = 0;
  // The bound includes the size, so a text ending in a newline gets one last pass that finds an
  // empty line and stops. Empty lines are dropped: "a\n\nb" adds "a" and "b", and an empty text
  // adds nothing.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) problems.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void CheckScene(World& world, JsonSceneSource& source, const std::string& path,
                std::vector<std::string>& problems) {
  std::unique_ptr<Scene> scene = world.CreateDetachedScene(path, -1, path);
  std::unique_ptr<SceneBuildJob> job = source.Begin(world, path, *scene);
  while (!job->done())
    job->Advance();
  Append(problems, job->error());
  world.DiscardDetached(std::move(scene));
}

void CheckTemplate(World& world, AssetDatabase& assets, const std::string& path,
                   std::vector<std::string>& problems) {
  auto source =
      std::static_pointer_cast<Template>(assets.Load(path, Template::StaticType(), problems));
  if (!source) return;
  std::unique_ptr<Scene> scratch = world.CreateDetachedScene(path, -1, path);
  // DocumentBuilder makes its objects in the world's creation scene, so this scope has to be in
  // place before the build starts for them to land in `scratch`.
  World::CreationScope scope(world, *scratch);
  DocumentBuilder builder(world, assets, source->document(), path, DocumentKind::Template);
  if (builder.Begin()) {
    while (!builder.allBuilt())
      builder.BuildNext();
    builder.Finish();
  }
  for (const std::string& problem : builder.errors())
    problems.push_back(problem);
  // Runs after a good build as well, since the objects were made only to be checked.
  builder.Discard();
  world.DiscardDetached(std::move(scratch));
}

}  // namespace

std::vector<std::string> ValidateContent(const std::filesystem::path& root) {
  std::vector<std::string> problems;
  World world;
  AssetDatabase assets(root);
  JsonSceneSource source(assets);

  std::string error;
  std::optional<std::vector<std::string>> scenes = LoadBuildList(assets, error);
  if (!scenes) problems.push_back(error);

  std::vector<std::string> files;
  std::error_code walkError;
  // With an error code the walk does not throw when it cannot open or advance; the iterator
  // becomes the end iterator, the loop stops, and the error is reported below. Files found until
  // then are still checked.
  for (auto it = std::filesystem::recursive_directory_iterator(root, walkError);
       it != std::filesystem::recursive_directory_iterator(); it.increment(walkError)) {
    if (walkError) break;
    if (it->is_regular_file() && it->path().extension() == ".json")
      files.push_back(std::filesystem::relative(it->path(), root).generic_string());
  }
  if (walkError) problems.push_back(fmt::format("{}: {}", root.string(), walkError.message()));
  // Directory order is unspecified; sorting gives the same report order for the same files.
  std::sort(files.begin(), files.end());

  for (const std::string& path : files) {
    if (path == "build.json") continue;
    std::optional<Json> document = assets.ReadDocument(path, error);
    if (!document) {
      problems.push_back(error);
      continue;
    }
    // Tested only after ReadDocument, so a settings file that does not parse is still reported.
    if (path.rfind("settings/", 0) == 0) continue;
    // "scene" is tested before "objects" because a scene document has both; the other order would
    // check scenes as templates.
    if (document->is_object() && document->contains("scene")) {
      CheckScene(world, source, path, problems);
    } else if (document->is_object() && document->contains("objects")) {
      CheckTemplate(world, assets, path, problems);
    } else {
      assets.Load(path, Asset::StaticType(), problems);
    }
  }
  return problems;
}

}  // namespace engine
