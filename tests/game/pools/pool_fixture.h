#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/reflect/json.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world over an empty content folder and a template of a blast: a root with one child, so copies
// are whole objects.
class PoolTest : public engine::test::WorldTest {
 public:
  static std::shared_ptr<engine::Template> Blast() {
    return std::make_shared<engine::Template>("Blast", engine::Json::parse(R"({
      "template": "Blast",
      "objects": [ { "id": "root", "name": "Blast" },
                   { "name": "Spark", "parent": "root" } ] })"));
  }

 protected:
  engine::ScratchDir folder;
  engine::AssetDatabase assets{folder.path()};
  engine::GameObject& holder = world.CreateGameObject("Holder");
};

}  // namespace flockguard::test
