/*
 * Loads clips and a controller from JSON files in a temporary content folder and plays them on the
 * fixture's object. The fixture writes the files before each test and removes the folder
 * afterwards, while each test opens its own AssetDatabase on that folder. One test follows good
 * files from loading to movement and events; the other checks how a malformed clip is refused.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "anim_fixture.h"
#include "engine/assets/asset_database.h"

namespace engine::test {
namespace {

// A content folder with a controller and its clips, as designers write them.
class ClipAssets : public AnimTest {
 protected:
  // The process id and the test name make the folder unique, so tests running side by side do not
  // delete each other's files.
  ClipAssets()
      : root(std::filesystem::temp_directory_path() /
             ("fg-anim-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(root / "anim");
    // Has no name, so the clip is shown under its file name, "idle".
    Write("anim/idle.json", R"({"$type": "AnimationClip", "loop": true, "length": 1,
      "curves": [{"path": "", "property": "localPosition.y",
                  "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}}]})");
    // Gives no length, so the duration comes from the last key, at 1 second.
    Write("anim/hop.json", R"({"$type": "AnimationClip", "name": "Hop", "frameRate": 30,
      "curves": [{"path": "", "property": "localPosition.y",
                  "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 4},
                                     {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]}}],
      "events": [{"time": 0.5, "function": "Hit", "argument": 3}]})");
    // Asset paths are relative to the content root, not to this file's folder.
    Write("anim/sheep.json", R"({"$type": "AnimatorController",
      "parameters": [{"name": "Hop", "type": "Trigger"}, {"name": "Tired", "type": "Bool", "defaultBool": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": {"$asset": "anim/idle.json"}},
                   {"name": "Hop", "clip": {"$asset": "anim/hop.json"}, "speed": 2}],
        "transitions": [
          {"from": "Any State", "to": "Hop", "conditions": [{"parameter": "Hop", "mode": "If"}]},
          {"from": "Hop", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})");
  }
  ~ClipAssets() override { std::filesystem::remove_all(root); }

  // Does not create folders: a path outside "anim" needs its folder made first. The stream closes
  // at the end of the statement, so the file is complete on return.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / path) << text;
  }

  std::filesystem::path root;
};

TEST_F(ClipAssets, ControllerAndClipsLoadFromJsonAndPlay) {
  AssetDatabase assets(root);
  auto controller = assets.Load<AnimatorController>("anim/sheep.json");
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->Problems().empty());
  const AnimationClip& hop = *controller->layers[0].states[1].clip;
  EXPECT_EQ(hop.displayName(), "Hop");
  EXPECT_EQ(hop.duration(), 1);  // from the last key
  EXPECT_EQ(controller->layers[0].states[0].clip->displayName(), "idle");

  auto& animator = object.AddComponent<Animator>();
  animator.controller = controller;
  // The default from the file is readable before the first Step.
  EXPECT_TRUE(animator.GetBool("Tired"));
  Step();
  animator.SetTrigger("Hop");
  Step(16);  // entered on the first, then 15 frames at twice the speed: half a second
  ASSERT_EQ(receiver.Count("Hit"), 1);
  // These clips have no "Enter" event, so "Hit" is the first entry.
  EXPECT_EQ(receiver.received[0].argument, 3);
  EXPECT_NEAR(object.transform().localPosition().y, 1, 1e-3f);
  // 31 frames at double speed make 1.03 seconds, past the one-second clip and its exit time of 1.
  Step(16);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(ClipAssets, MalformedClipIsRefusedWithFileAndPath) {
  // The property is a number where a string belongs; the error must name the file and the path to
  // that value.
  Write("anim/bad.json", R"({"$type": "AnimationClip", "curves": [{"path": "", "property": 3}]})");
  AssetDatabase assets(root);
  EXPECT_EQ(assets.Load<AnimationClip>("anim/bad.json"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "anim/bad.json: /curves/0/property"), 1);
}

}  // namespace
}  // namespace engine::test
