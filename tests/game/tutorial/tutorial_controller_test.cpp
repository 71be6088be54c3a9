// The marker of a tutorial scene: one at a time, the newest.
#include <gtest/gtest.h>

#include "game/tutorial/tutorial_controller.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// The instance changes in the same frame, when the second component is added.
TEST_F(LevelTest, ANewTutorialControllerReplacesTheOldOne) {
  auto& first = world.CreateGameObject("First Lesson").AddComponent<TutorialController>();
  // This reference reads null once the component is destroyed, so the check after the step never
  // touches the dangling `first`.
  const engine::Ref<TutorialController> firstRef(&first);
  EXPECT_EQ(TutorialController::Instance(), &first);

  engine::GameObject& secondObject = world.CreateGameObject("Second Lesson");
  auto& second = secondObject.AddComponent<TutorialController>();
  EXPECT_EQ(TutorialController::Instance(), &second);
  Step();
  EXPECT_EQ(firstRef.get(), nullptr) << "the old component is destroyed";
  EXPECT_NE(world.Find("First Lesson"), nullptr) << "its object stays";

  // With its holder destroyed the instance is null: nothing falls back to the first lesson, whose
  // component is already gone.
  world.DestroyImmediate(&secondObject);
  EXPECT_EQ(TutorialController::Instance(), nullptr);
}

}  // namespace
}  // namespace flockguard::test
