/*
 * Checks how the property names of a clip's curves find what they animate: transform channels,
 * children by path, the active flag, reflected component fields and registered bindings. Each test
 * fills the shared clip, hands it to Play and steps the world. Clips here last 1 second, so 30
 * frames reach the middle of a linear curve.
 */
#include <limits>

#include "anim_fixture.h"
#include "engine/anim/animation.h"

namespace engine::test {
namespace {

// Plays one clip on the fixture's object through the legacy player.
class ClipBinding : public AnimTest {
 protected:
  // Adds a new player on each call and only sets its default clip; playback then starts by itself
  // on the next Step.
  Animation& Play(std::shared_ptr<AnimationClip> played) {
    auto& player = object.AddComponent<Animation>();
    player.clip = std::move(played);
    return player;
  }
  std::shared_ptr<AnimationClip> clip = std::make_shared<AnimationClip>();
};

TEST_F(ClipBinding, TransformChannelsOfTheObjectAndOfAChildByPath) {
  GameObject& body = world.CreateGameObject("Body", &object.transform());
  GameObject& head = world.CreateGameObject("Head", &body.transform());
  clip->length = 1;
  clip->curves = {
      {"", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4)},
      {"", "localScale", AnimationCurve::Linear(0, 1, 1, 3)},  // no channel: the first one
      {"Body/Head", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90)},
  };
  // Sets y before playing, to show that writing x leaves it alone.
  object.transform().set_localPosition({0, 5, 0});
  Play(clip);
  Step(30);
  EXPECT_NEAR(object.transform().localPosition().x, 2, 1e-3f);
  EXPECT_EQ(object.transform().localPosition().y, 5);  // channels not animated stay
  EXPECT_NEAR(object.transform().localScale().x, 2, 1e-3f);
  EXPECT_EQ(object.transform().localScale().y, 1);
  // The path names each child from the animated object down, so only Head turns: half of 90
  // degrees.
  EXPECT_NEAR(head.transform().localEulerAngles().y, 45, 1e-2f);
}

TEST_F(ClipBinding, ActiveStateStepsWithoutBlending) {
  GameObject& flag = world.CreateGameObject("Flag", &object.transform());
  clip->length = 1;
  clip->curves = {{"Flag", "active", AnimationCurve{{0, 1, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}}}};
  Play(clip);
  // 20 frames are 0.33 second, still before the key at 0.5, so the first key's value of 1 holds.
  // Twelve more frames pass that key.
  Step(20);
  EXPECT_TRUE(flag.activeSelf());  // a smooth curve would be below 0.5 by now
  Step(12);
  EXPECT_FALSE(flag.activeSelf());
}

TEST_F(ClipBinding, ComponentFieldThroughItsFieldTable) {
  clip->length = 1;
  clip->curves = {{"", "EventReceiver.speed", AnimationCurve::Linear(0, 0, 1, 10)}};
  Play(clip);
  Step(30);
  EXPECT_NEAR(receiver.speed, 5, 1e-2f);
}

TEST_F(ClipBinding, RegisteredBindingExtendsWhatClipsAnimate) {
  // Static, so the lambdas can use it without a capture and it outlives the test, as the binding
  // is not unregistered here.
  static float shade = 0;
  AnimationBinding binding;
  binding.channels = 4;
  binding.read = [](const GameObject&, ChannelValues& values) {
    values = {shade, 0, 0, 1};
    return true;
  };
  binding.write = [](GameObject&, const ChannelValues& values) { shade = values[0]; };
  AnimationBindings::Register("test.tint", binding);
  clip->length = 1;
  // The registered name has a dot itself; only the last part, "r", picks the channel, here
  // values[0].
  clip->curves = {{"", "test.tint.r", AnimationCurve::Linear(0, 0, 1, 1)}};
  Play(clip);
  Step(30);
  EXPECT_NEAR(shade, 0.5f, 1e-3f);
}

TEST_F(ClipBinding, CurvesThatCannotBindAreReportedAndTheRestPlay) {
  clip->name = "Broken";
  clip->length = 1;
  // The first four entries fail in different ways: a missing child, an unknown property, an
  // unknown field and a fourth channel on a property of three. The last is sound and must still
  // move z.
  clip->curves = {
      {"Tail", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)},
      {"", "colour", AnimationCurve::Linear(0, 0, 1, 1)},
      {"", "EventReceiver.wings", AnimationCurve::Linear(0, 0, 1, 1)},
      {"", "localPosition.w", AnimationCurve::Linear(0, 0, 1, 1)},
      {"", "localPosition.z", AnimationCurve::Linear(0, 0, 1, 1)},
  };
  Play(clip);
  Step(30);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Clip 'Broken' curves[0]: 'Sheep' has no child 'Tail'"),
            1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "curves[1]: 'colour' is no animatable property"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "curves[2]: EventReceiver has no float"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "curves[3]: 'localPosition' has 3 channel(s)"), 1);
  EXPECT_NEAR(object.transform().localPosition().z, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
