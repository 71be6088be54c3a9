/*
 * Gives content tests their shared steps: writing files into a scratch folder, building a scene
 * manager over them, and reading objects and logged errors back from the world.
 */
#include "content_test.h"

#include <fstream>

#include "engine/core/time.h"

namespace engine::test {

ContentTest::ContentTest() {
  // No fixed steps: FixedUpdate would interleave with the callbacks the tests read.
  Time::set_fixedDeltaTime(1000);
}

void ContentTest::Write(std::string_view path, std::string_view text) const {
  const std::filesystem::path file = folder.path() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed assertion returns from Write alone; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(out.good()) << "cannot write " << file;
}

SceneManager& ContentTest::UseBuildList(std::vector<std::string> scenes) {
  // The new manager is constructed before the old one is destroyed, so a reference returned by an
  // earlier call dangles afterwards.
  manager = std::make_unique<SceneManager>(world, source, std::move(scenes));
  return *manager;
}

std::size_t ContentTest::ObjectsInWorld() const {
  return world.activeScene().objectCount() + world.persistentScene().objectCount();
}

std::string ContentTest::LoggedErrors() const {
  std::string all;
  for (const LogEntry& entry : log.entries()) {
    if (entry.level == LogLevel::Error) all += entry.message + "\n";
  }
  return all;
}

GameObject& ContentTest::Named(std::string_view name) const {
  for (GameObject* object : world.activeScene().GetAllGameObjects()) {
    if (object->name() == name) return *object;
  }
  throw std::runtime_error("the active scene has no object '" + std::string(name) + "'");
}

}  // namespace engine::test
