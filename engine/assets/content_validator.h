#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Checks the whole content folder the way the game would load it: the build list, every scene
// (built into a scratch world and thrown away), every template (instantiated likewise) and every
// asset. Files under settings/ belong to the modules that read them and are only parsed here.
// Returns every problem found, each naming the file and the JSON path; empty when all is well.
std::vector<std::string> ValidateContent(const std::filesystem::path& root);

}  // namespace engine
