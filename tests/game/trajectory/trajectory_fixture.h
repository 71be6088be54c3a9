/*
 * Sets up a physics world over a scratch content folder, so that trajectory tests can write a
 * configuration, place boxes and launch a ball. A test writes its config first and then activates
 * or builds what reads it. Cached configs are shared beyond one test, so they are dropped around
 * each.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/json.h"
#include "game/framework/object_config.h"
#include "game/trajectory/trajectory_config.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world with physics, a content folder with the aids' configuration, and a thrown ball.
class TrajectoryTest : public engine::test::WorldTest {
 protected:
  // Cleared on both sides: a config cached by an earlier test must not hide this test's file, nor
  // this one's reach the next.
  TrajectoryTest() { ObjectConfig<>::ClearCache(); }
  ~TrajectoryTest() override { ObjectConfig<>::ClearCache(); }

  // `fields` is pasted right after the $type entry, so it must be empty or begin with a comma, as
  // in `, "_objectsCount": 3`.
  void WriteConfig(const std::string& fields) const {
    const std::filesystem::path file = folder.path() / "Resources/Configs/TrajectoryConfig.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"$type": "TrajectoryConfig")" << fields << "}";
  }

  // A solid (or trigger) box of `size` centred at `centre`.
  engine::GameObject& Wall(const engine::Vector3& centre, const engine::Vector3& size,
                           bool trigger = false) {
    engine::GameObject& wall = world.CreateGameObject(trigger ? "Zone" : "Wall");
    wall.transform().set_position(centre);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    // The size is the full extent: 0.2 deep at z 1 has its faces at 0.9 and 1.1.
    box.set_size(size);
    box.set_isTrigger(trigger);
    return wall;
  }

  static std::shared_ptr<engine::Template> BallTemplate() {
    return std::make_shared<engine::Template>("Ball", engine::Json::parse(R"({
      "template": "Ball",
      "objects": [ { "id": "root", "name": "Ball", "components": [
        { "type": "Rigidbody" }, { "type": "SphereCollider", "fields": { "radius": 0.1 } } ] } ] })"));
  }

  // Declared before the database, which is built from its path.
  engine::ScratchDir folder;
  engine::AssetDatabase assets{folder.path()};
  engine::PhysicsWorld physics{world};
};

}  // namespace flockguard::test
