/*
 * Reads the build list from the content folder and accepts it only whole: the first entry that is
 * not the path of an existing scene file ends the read with an error.
 */
#include "engine/assets/build_list.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/asset_database.h"
#include "engine/reflect/json.h"

namespace engine {

std::optional<std::vector<std::string>> LoadBuildList(const AssetDatabase& assets,
                                                      std::string& error) {
  constexpr const char* kFile = "build.json";
  std::optional<Json> document = assets.ReadDocument(kFile, error);
  if (!document) return std::nullopt;
  if (!document->is_object() || !document->contains("scenes") ||
      !(*document)["scenes"].is_array()) {
    error = fmt::format("{}: /scenes: expected an array of scene paths", kFile);
    return std::nullopt;
  }
  std::vector<std::string> scenes;
  const Json& list = (*document)["scenes"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string problem;
    if (!list[i].is_string()) {
      error = fmt::format("{}: /scenes/{}: expected a scene path, found {}", kFile, i,
                          DescribeJson(list[i]));
      return std::nullopt;
    }
    const std::string path = list[i].get<std::string>();
    // `problem` starts empty for each entry, so any text in it comes from FileOf for this path. If
    // it stays empty the file is simply not there, which for a third entry reads "build.json:
    // /scenes/2: no scene file '...'".
    const std::filesystem::path file = assets.FileOf(path, problem);
    if (file.empty() || !std::filesystem::is_regular_file(file)) {
      error = fmt::format("{}: /scenes/{}: {}", kFile, i,
                          problem.empty() ? "no scene file '" + path + "'" : problem);
      return std::nullopt;
    }
    // The path is kept as written and repeats are kept too, so an index in the result is the index
    // in the file.
    scenes.push_back(path);
  }
  if (scenes.empty()) {
    error = fmt::format("{}: /scenes: the build list is empty", kFile);
    return std::nullopt;
  }
  return scenes;
}

}  // namespace engine
