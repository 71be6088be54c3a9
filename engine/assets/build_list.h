#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetDatabase;

// The scenes of the game in build order, from "build.json" of the content folder:
// {"scenes": ["scenes/Loading.json", "scenes/Level01.json", ...]}. Scene 0 starts the game.
// Empty, with `error` naming the file and what is wrong, when it cannot be read.
std::optional<std::vector<std::string>> LoadBuildList(const AssetDatabase& assets,
                                                      std::string& error);

}  // namespace engine
