/*
 * Follows the tutorial popup from opening to end, with the control scheme read from a config the
 * test writes. The popup shows the prompt of that scheme, raises "Pause" once the prompt has faded
 * in, and raises "Pause" again when it ends. Without a matching prompt only the ending raises it.
 * The started and ended counters show that each event comes once, whichever way the popup ends.
 */
#include "game/popups/tutorial_popup.h"
#include "engine/reflect/invoke_method.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/object_config.h"
#include "game_popup_fixture.h"

namespace flockguard::test {
namespace {

class TutorialPopupTest : public GamePopupTest {
 protected:
  // Opens the tutorial with the control scheme `type` configured, counting its events.
  TutorialPopup& Open(const char* type) {
    Write("Resources/Configs/InputConfig.json",
          std::string(R"({"$type": "InputConfig", "Type": ")") + type + R"("})");
    // The config may already be cached, so the cache is dropped after the file is written and
    // before the levels load.
    ObjectConfig<>::ClearCache();
    LoadLevels();
    // The listeners are added in the opening callback, since adding them after Open's steps would
    // miss the start.
    Screen().OpenPopup<TutorialPopup>([this](TutorialPopup& popup) {
      keep_.push_back(popup.started.Add([this] { ++started; }));
      keep_.push_back(popup.ended.Add([this] { ++ended; }));
    });
    Step();
    TutorialPopup& popup = Only<TutorialPopup>();
    // The first step leaves the prompts hidden; the one for the scheme appears only with the
    // second step below.
    for (const ControlPrompt& prompt : popup.controlPrompts)
      EXPECT_FALSE(prompt.panel->gameObject().activeSelf()) << "hidden when created";
    Step();
    return popup;
  }

  // The listeners capture this fixture, so they are released before its counters go away.
  ~TutorialPopupTest() override {
    for (DisposeContainer& token : keep_)
      token.Invoke();
  }

  int started = 0;
  int ended = 0;

 private:
  std::vector<DisposeContainer> keep_;
};

TEST_F(TutorialPopupTest, ThePromptOfTheSchemeFadesInThenPausesUntilThePointerGoesDown) {
  TutorialPopup& popup = Open("Taps");
  EXPECT_TRUE(popup.IsStarted());
  EXPECT_EQ(started, 1);
  // In `controlPrompts`, index 1 is the prompt for "Taps"; index 0 belongs to another scheme and
  // must stay hidden.
  const engine::CanvasGroup& taps = *popup.controlPrompts[1].panel;
  EXPECT_TRUE(taps.gameObject().activeSelf());
  EXPECT_FALSE(popup.controlPrompts[0].panel->gameObject().activeSelf());
  EXPECT_LT(taps.alpha, 0.5f);
  EXPECT_TRUE(Raised().empty()) << "paused only once the prompt is shown";
  Step(13);  // 0.2 s
  EXPECT_FLOAT_EQ(taps.alpha, 1.f);
  EXPECT_EQ(Raised(), std::vector<std::string>{"Pause"});

  PressPointer();
  Step();
  EXPECT_EQ(Raised(), (std::vector<std::string>{"Pause", "Pause"}));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(Alive<TutorialPopup>().empty());
}

TEST_F(TutorialPopupTest, WithoutAPromptForTheSchemeItStillStartsAndEndsWithOnePause) {
  TutorialPopup& popup = Open("SwipeTorsion");
  EXPECT_TRUE(popup.IsStarted());
  EXPECT_EQ(started, 1);
  for (const ControlPrompt& prompt : popup.controlPrompts)
    EXPECT_FALSE(prompt.panel->gameObject().activeSelf());
  Step(30);
  EXPECT_TRUE(Raised().empty());

  popup.StartTutorial();
  EXPECT_EQ(started, 1) << "started already";
  popup.EndTutorial();
  // The repeated end must change nothing: one "Pause" and one `ended` in total.
  popup.EndTutorial();
  EXPECT_EQ(Raised(), std::vector<std::string>{"Pause"});
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(popup.IsStarted());
}

TEST_F(TutorialPopupTest, ClosingItOtherwiseEndsTheTutorial) {
  TutorialPopup& popup = Open("SwipeTorsion");
  popup.Close();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Raised(), std::vector<std::string>{"Pause"});
}

// A level's tutorial step opens it by name through the screen, as designers wire it.
TEST_F(TutorialPopupTest, AWiredCallOnTheScreenOpensItAndOnlyAPressEndsIt) {
  LoadLevels();
  const engine::InvokeResult opened = engine::InvokeMethod(Screen(), "OpenTutorial");
  ASSERT_TRUE(opened.ok) << opened.reason;
  Step(2);
  TutorialPopup& popup = Only<TutorialPopup>();
  EXPECT_EQ(popup.ParentScreen(), &Screen());
  EXPECT_TRUE(popup.IsStarted());

  // Clicks the newest background directly, without a pointer press, to tell the two ways of
  // closing apart.
  Screen().CurrentBackgrounds().back()->button->onClick.Invoke();
  Step();
  EXPECT_EQ(Alive<TutorialPopup>().size(), 1u) << "its background does not close it";

  PressPointer();
  Step();
  EXPECT_TRUE(Alive<TutorialPopup>().empty());
}

}  // namespace
}  // namespace flockguard::test
