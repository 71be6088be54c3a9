// Showing and hiding views through the providers designers pick.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/reflect/invoke_method.h"
#include "engine/tween/tweens.h"
#include "game/toolkit/animation_trigger_provider.h"
#include "game/toolkit/animator_root.h"
#include "game/toolkit/canvas_group_root.h"
#include "game/toolkit/delay_trigger_provider.h"
#include "game/toolkit/do_local_move_transform_effect.h"
#include "game/toolkit/do_scale_transform_effect.h"
#include "game/toolkit/root_behavior.h"
#include "game/toolkit/transform_root.h"
#include "tests/support/engine/math_assertions.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using engine::GameObject;
using engine::testing_support::Near;

// Half a second: longer than any default show or hide.
constexpr int kSettleFrames = 30;

class RootProviderTest : public ToolkitTest {
 protected:
  GameObject& panel = world.CreateGameObject("Panel");
  // The function is read at the moment of the callback, so `seen` tells whether the panel was
  // still on when the provider called back. Its length tells how often that happened.
  CallbackProbe shown{[this] { return panel.activeSelf(); }};
  CallbackProbe hidden{[this] { return panel.activeSelf(); }};
};

TEST_F(RootProviderTest, AsksThatChangeNothingNeitherActNorCallBack) {
  struct Case {
    const char* name;
    // Adds what the provider needs to the panel and wires it there.
    std::function<std::unique_ptr<RootProvider>(GameObject&)> make;
  };
  // Reset looks for the provider's parts on the owner, so the rows below add their components
  // first and wire afterwards.
  auto wired = [](std::unique_ptr<RootProvider> provider, GameObject& owner) {
    provider->Reset(owner);
    return provider;
  };
  const Case cases[] = {
      {"TransformRoot",
       [&](GameObject& owner) { return wired(std::make_unique<TransformRoot>(), owner); }},
      {"CanvasGroupRoot",
       [&](GameObject& owner) {
         owner.AddComponent<engine::CanvasGroup>();
         return wired(std::make_unique<CanvasGroupRoot>(), owner);
       }},
      {"AnimatorRoot",
       [&](GameObject& owner) {
         owner.AddComponent<engine::Animator>();
         owner.AddComponent<DelayTriggerProvider>();
         return wired(std::make_unique<AnimatorRoot>(), owner);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& view = world.CreateGameObject(c.name);
    std::unique_ptr<RootProvider> provider = c.make(view);
    ASSERT_EQ(provider->Root(), &view);
    CallbackProbe show, hide;

    // A new object is already on, so asking to show it is no change. Then it is switched off from
    // outside, which makes the request to hide it no change either.
    provider->TryEnable(show.Callback());
    view.SetActive(false);
    provider->TryDisable(hide.Callback());
    // Waits before counting, so that a tween or a delayed callback started by mistake would have
    // time to show itself.
    Step(kSettleFrames);
    EXPECT_EQ(show.count(), 0) << "shown already";
    EXPECT_EQ(hide.count(), 0) << "hidden already";
    EXPECT_FALSE(view.activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(view));

    // The counterpart of the checks above: now there is something to change, and exactly one
    // callback must come within the settling time.
    provider->TryEnable(show.Callback());
    Step(kSettleFrames);
    EXPECT_EQ(show.seen, std::vector<bool>{true});
    EXPECT_TRUE(view.activeSelf());
  }
}

TEST_F(RootProviderTest, CanvasGroupFadesInAndOutOverItsDuration) {
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  // Switched off first, because a request to show a visible panel would be ignored.
  panel.SetActive(false);
  CanvasGroupRoot root;
  root.canvasGroup = &group;
  root.animationDuration = 0.5f;

  root.TryEnable(shown.Callback());
  EXPECT_TRUE(panel.activeSelf()) << "on at once, to fade in";
  EXPECT_EQ(group.alpha, 0);
  // Half a second is 30 frames, so 15 frames land in the middle of the fade. The 16 that follow
  // make 31, one more than needed, so the end does not depend on rounding.
  Step(15);
  EXPECT_GT(group.alpha, 0);
  EXPECT_LT(group.alpha, 1);
  EXPECT_EQ(shown.count(), 0);
  Step(16);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(shown.seen, std::vector<bool>{true});

  // The same timing backwards. The panel has to stay on while it fades, or the fade could not be
  // seen.
  root.TryDisable(hidden.Callback());
  Step(15);
  EXPECT_GT(group.alpha, 0);
  EXPECT_LT(group.alpha, 1);
  EXPECT_TRUE(panel.activeSelf()) << "on until faded out";
  Step(16);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(hidden.seen, std::vector<bool>{false}) << "off before the callback";

  // No step follows, so both the alpha and the active state have to be right when the call
  // returns.
  root.EnableInstantly();
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(RootProviderTest, TransformRootCallsBackBeforeSwitchingOff) {
  TransformRoot root;
  root.root = &panel.transform();

  // Without effects all happens at once.
  root.TryDisable(hidden.Callback());
  // True means that the panel was still on during the callback. TransformRoot switches off after
  // calling back, whereas the canvas group and animator roots do it before.
  EXPECT_EQ(hidden.seen, std::vector<bool>{true});
  EXPECT_FALSE(panel.activeSelf());
  root.TryEnable(shown.Callback());
  EXPECT_EQ(shown.seen, std::vector<bool>{true});

  auto shrink = std::make_unique<DoScaleTransformEffect>();
  shrink->initialValue = {1, 1, 1};
  // Starting at 1 and adding -1 on each axis ends at scale 0, which is checked after the hide.
  shrink->delta = {-1, -1, -1};
  root.activationEffect = std::make_unique<DoLocalMoveTransformEffect>();
  root.deactivationEffect = std::move(shrink);
  // The instant calls above have already filled both lists, and the counts below must start from
  // zero.
  shown.seen.clear();
  hidden.seen.clear();

  root.TryDisable(hidden.Callback());
  // Six frames are a tenth of a second, short enough for the effect to be still running. The
  // settling time after it is long enough for it to end.
  Step(6);
  EXPECT_EQ(hidden.count(), 0) << "waits for the effect";
  Step(kSettleFrames);
  EXPECT_EQ(hidden.seen, std::vector<bool>{true}) << "the callback sees the root still on";
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(Near(panel.transform().localScale(), {0, 0, 0}));

  root.TryEnable(shown.Callback());
  EXPECT_TRUE(panel.activeSelf()) << "on at once, to play the effect";
  Step(6);
  EXPECT_EQ(shown.count(), 0);
  Step(kSettleFrames);
  EXPECT_EQ(shown.seen, std::vector<bool>{true});
  // The move effect was left at its defaults, so this also pins down where they lead: half a unit
  // up from the origin.
  EXPECT_TRUE(Near(panel.transform().localPosition(), {0, 0.5f, 0}));
}

// States whose clips end with the animation event that completes the show or hide.
std::shared_ptr<engine::AnimatorController> OpenCloseController() {
  // A completing state gets a clip of 0.25 seconds with its event at 0.2, about 12 frames in and
  // well within the settling time. Idle has no clip, so it has no event that could complete a show
  // or hide.
  auto state = [](std::string name, bool completing) {
    engine::AnimatorState made;
    made.name = name;
    if (completing) {
      made.clip = std::make_shared<engine::AnimationClip>();
      made.clip->name = name;
      made.clip->length = 0.25f;
      made.clip->events.push_back({0.2f, "OnCompleted", {}});
    }
    return made;
  };
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  // The names have to match the keys AnimatorRoot uses by default, as the test does not set any.
  layer.states = {state("Idle", false), state("Open", true), state("Close", true)};
  controller->layers.push_back(std::move(layer));
  return controller;
}

TEST_F(RootProviderTest, AnimatorRootPlaysStatesAndSwitchesOffBeforeTheCallback) {
  auto& animator = panel.AddComponent<engine::Animator>();
  animator.controller = OpenCloseController();
  panel.AddComponent<AnimationTriggerProvider>();
  GameObject& screen = world.CreateGameObject("Screen");
  panel.transform().SetParent(&screen.transform(), false);
  panel.SetActive(false);
  AnimatorRoot root;
  // Comes after the animator and the trigger provider were added, since Reset wires the root to
  // what it finds on the panel.
  root.Reset(panel);

  root.TryEnable(shown.Callback());
  EXPECT_TRUE(panel.activeSelf());
  // One frame lets the animator reach the requested state and is far too short for the event at
  // 0.2 seconds, so the callback must still be missing.
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_EQ(shown.count(), 0) << "waits for the animation event";
  Step(kSettleFrames);
  EXPECT_EQ(shown.seen, std::vector<bool>{true});

  root.TryDisable(hidden.Callback());
  Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Close"));
  EXPECT_TRUE(panel.activeSelf());
  Step(kSettleFrames);
  // False because AnimatorRoot switches the panel off first and calls back second.
  EXPECT_EQ(hidden.seen, std::vector<bool>{false}) << "the callback sees the root off";

  // Shown means shown in the hierarchy.
  panel.SetActive(true);
  // The panel itself stays on and only its parent goes off. IsActive has to follow the whole chain
  // of parents and not just the panel's own switch.
  screen.SetActive(false);
  EXPECT_FALSE(root.IsActive());
}

TEST_F(RootProviderTest, RootBehaviorKeepsItsProviderWhenGivenNone) {
  GameObject& holder = world.CreateGameObject("Holder");
  auto& behavior = holder.AddComponent<RootBehavior>();
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  auto fade = std::make_unique<CanvasGroupRoot>();
  fade->canvasGroup = &group;
  behavior.ChangeType(std::move(fade));
  // Kept only to compare addresses later. The behavior owns the provider, so this pointer is good
  // only as long as it is not replaced.
  const RootProvider* provider = behavior.root.get();

  try {
    // The refusal has to come before the old provider is let go. The unchanged address below shows
    // that a failed call leaves the behavior as it was.
    behavior.ChangeType(nullptr);
    ADD_FAILURE() << "a null provider was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Root is null!");
  }
  EXPECT_EQ(behavior.root.get(), provider);

  // Designers wire these by name.
  EXPECT_TRUE(behavior.IsActive());
  ASSERT_TRUE(engine::InvokeMethod(behavior, "Disable"));
  // Disable fades and needs time before the panel goes off. Enable and DisableInstantly further
  // down are checked without a step, as their effect on the active state is immediate.
  Step(kSettleFrames);
  EXPECT_FALSE(panel.activeSelf());
  ASSERT_TRUE(engine::InvokeMethod(behavior, "Enable"));
  EXPECT_TRUE(behavior.IsActive());
  ASSERT_TRUE(engine::InvokeMethod(behavior, "DisableInstantly"));
  EXPECT_FALSE(panel.activeSelf());

  // By default it switches its own object, once Reset has wired it.
  auto& own = panel.AddComponent<RootBehavior>();
  // Invoked by name like the others. It gives the new behavior a TransformRoot whose root is the
  // object the behavior sits on, even though the panel is switched off at this point.
  ASSERT_TRUE(engine::InvokeMethod(own, "Reset"));
  EXPECT_EQ(own.root->GetType().name(), "TransformRoot");
  EXPECT_EQ(own.root->Root(), &panel);
}

}  // namespace
}  // namespace flockguard::test
