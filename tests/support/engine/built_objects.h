#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"

namespace engine {

// Builds, in the current world, a template of `objects` (a JSON array of object entries, the
// first the root) as content describes them. Throws when it does not build.
inline GameObject& BuildObjects(const std::string& objects) {
  const Template source("Views",
                        Json::parse(R"({"template": "Views", "objects": )" + objects + "}"));
  GameObject* root = Instantiate(source);
  if (root == nullptr) throw std::runtime_error("the objects did not build");
  return *root;
}

}  // namespace engine
