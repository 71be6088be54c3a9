/*
 * Checks how a screen opens, stacks and closes popups, each over a background of its own.
 * OpenPopup refuses an unknown template at once but otherwise waits: the popup and its background
 * appear in the next frame, and the tests step a second frame when they need it started. Closing
 * takes both off the stacks immediately, while the popup object may live on until its root has
 * finished hiding. ManualRoot leaves that moment to the test, and the fast close skips it. The
 * journal of ProbePopup is static, so a test that compares the whole of it has to clear it first.
 */
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/ui/popup_fixture.h"

namespace flockguard::test {

// A popup class that no template of the PopupsConfig carries.
class UnlistedPopup final : public Popup {
  FG_REFLECTED(UnlistedPopup, Popup)

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

// The type is registered without fields; it exists only so that it can be asked for by class.
FG_DEFINE_TYPE(UnlistedPopup) {}

namespace {

class BaseScreenTest : public PopupTest {
 protected:
  BaseScreenTest() { LoadLevels(); }

  // Opens a ProbePopup from the template named `name` and lets it start.
  ProbePopup& OpenProbe(const std::string& name, BaseScreen::CloseCallback onClose = {},
                        bool skipBlackButton = false) {
    ProbePopup* made = nullptr;
    Screen().OpenPopup<ProbePopup>(
        name, [&made](ProbePopup& popup) { made = &popup; }, std::move(onClose), skipBlackButton);
    // One frame makes the popup, and a second is there to let it start. The callback writes to the
    // local `made`, so it has to run before this function returns.
    Step(2);
    if (made == nullptr) throw std::runtime_error("the popup did not open");
    return *made;
  }

  // Use this only for popups whose template has a ManualRoot, such as RootedPopup. Root() is null
  // for ProbePopup, and a root of another class makes the cast throw.
  static ManualRoot& RootOf(Popup& popup) { return dynamic_cast<ManualRoot&>(*popup.Root()); }

  // The newest background is the last in the list, so this taps the one under the top popup.
  void TapBackground() { Screen().CurrentBackgrounds().back()->button->onClick.Invoke(); }
};

TEST_F(BaseScreenTest, TwoPopupsOpenedInOneFrameStackEachOverItsOwnBackground) {
  std::vector<Popup*> announced;
  // PopupOpened is static and shared by all screens, so this subscription would outlive the test
  // if it were not ended. The listener writes to a local vector.
  DisposeContainer watch =
      BaseScreen::PopupOpened().Add([&announced](Popup& popup) { announced.push_back(&popup); });
  Screen().OpenPopup<ProbePopup>("ProbePopup");
  Screen().OpenPopup<ProbePopup>("RootedPopup");
  EXPECT_TRUE(Alive<ProbePopup>().empty()) << "opening waits for the next frame";
  EXPECT_TRUE(Alive<PopupBackground>().empty());

  Step();
  // Invoking the container ends the subscription; both popups have been announced by now.
  watch.Invoke();
  const auto& popups = Screen().CurrentPopups();
  const auto& backgrounds = Screen().CurrentBackgrounds();
  ASSERT_EQ(popups.size(), 2u);
  ASSERT_EQ(backgrounds.size(), 2u);
  // Only RootedPopup has a root, so a null root tells the two popups apart.
  EXPECT_EQ(popups[0]->Root(), nullptr) << "the first opened is at the bottom";
  EXPECT_NE(popups[1]->Root(), nullptr);
  EXPECT_EQ(BaseScreen::CurrentBackground(), backgrounds[1].get());
  EXPECT_EQ(announced, (std::vector<Popup*>{popups[0].get(), popups[1].get()}));

  // Drawn bottom to top: background, popup, background, popup, all under the screen's parent.
  const engine::Transform& parent = Screen().popupsParentToScale->gameObject().transform();
  // Sibling order is drawing order, so each background has to come directly before its popup in
  // order to cover everything below it.
  ASSERT_EQ(parent.childCount(), 4u);
  EXPECT_EQ(&parent.GetChild(0).gameObject(), &backgrounds[0]->gameObject());
  EXPECT_EQ(&parent.GetChild(1).gameObject(), &popups[0]->gameObject());
  EXPECT_EQ(&parent.GetChild(2).gameObject(), &backgrounds[1]->gameObject());
  EXPECT_EQ(&parent.GetChild(3).gameObject(), &popups[1]->gameObject());
  for (Popup* popup : announced)
    EXPECT_EQ(popup->ParentScreen(), &Screen());
}

TEST_F(BaseScreenTest, TappingTheBackgroundClosesThePopupOnlyWithoutSkipBlackButton) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipBlackButton" : "tappable background");
    int closed = 0;
    OpenProbe(
        "ProbePopup", [&closed] { ++closed; }, skip);
    TapBackground();
    EXPECT_EQ(closed, skip ? 0 : 1);
    // The second round expects no click at all, so the sound of the first round has to be gone
    // before it begins. That is what the sixty frames at the end of the round are for.
    EXPECT_EQ(Clicks(), skip ? 0 : 1);
    Step();
    EXPECT_EQ(Alive<ProbePopup>().size(), skip ? 1u : 0u);
    EXPECT_EQ(Alive<PopupBackground>().size(), skip ? 1u : 0u) << "the wiring removes it";
    EXPECT_EQ(Screen().CurrentPopups().size(), skip ? 1u : 0u);
    // With skipBlackButton the tap leaves the popup open, so it is closed here to empty the
    // stacks.
    if (skip) Screen().CloseCurrentFast();
    Step(60);  // the click's sound object goes
  }
}

TEST_F(BaseScreenTest, OnOpenedRunsBeforeTheStartAndBeforeOpened) {
  for (const char* name : {"ProbePopup", "RootedPopup"}) {
    SCOPED_TRACE(name);
    auto& journal = ProbePopup::Journal();
    // The journal still holds the entries of the previous popup, and the comparison below is with
    // the whole list.
    journal.clear();
    Screen().OpenPopup<ProbePopup>(name, [&journal](ProbePopup& popup) {
      journal.push_back("onOpened");
      // A listener added in onOpened is early enough to hear Opened, because Opened is raised
      // after that callback. This holds for popups with and without a root.
      popup.callbacks.opened.AddListener(
          [&journal](const engine::Argument&) { journal.push_back("Opened"); });
    });
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnAwake", "onOpened", "Opened", "OnStart"}));
    Screen().CloseCurrentFast();
    Step();
  }
}

TEST_F(BaseScreenTest, ARootShownAlreadyIsNotShownAgainAndOpenedIsNotRaised) {
  bool opened = false;
  Screen().OpenPopup<ProbePopup>("RootedPopup", [&opened](ProbePopup& popup) {
    // The target is switched on inside onOpened, before the screen would show the root. The screen
    // then finds it already shown and raises no Opened.
    RootOf(popup).target->SetActive(true);
    popup.callbacks.opened.AddListener([&opened](const engine::Argument&) { opened = true; });
  });
  Step(2);
  EXPECT_FALSE(opened);
  EXPECT_EQ(ProbePopup::Journal().back(), "OnStart") << "it still starts";
}

TEST_F(BaseScreenTest, OnCloseRunsWhenTheHidingCompletesNotWhenCloseIsCalled) {
  int closed = 0;
  ProbePopup& popup = OpenProbe("RootedPopup", [&closed] { ++closed; });
  ManualRoot& root = RootOf(popup);
  popup.Close();
  EXPECT_TRUE(root.Hiding());
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Screen().CurrentPopups().empty()) << "the stacks let go at once";
  // Passing frames do not finish the hiding by themselves; the popup lives until FinishHide is
  // called, and only then does onClose run.
  Step(3);
  ASSERT_EQ(Alive<ProbePopup>().size(), 1u) << "alive while hiding";

  root.FinishHide();
  EXPECT_EQ(closed, 1);
  Step();
  EXPECT_TRUE(Alive<ProbePopup>().empty());
}

TEST_F(BaseScreenTest, FastCloseRunsOnCloseAtOnceAndDestroysTheBackground) {
  int closed = 0;
  ProbePopup& popup = OpenProbe("RootedPopup", [&closed] { ++closed; });
  ManualRoot& root = RootOf(popup);
  ASSERT_TRUE(root.IsActive());
  popup.FastClose();
  EXPECT_EQ(closed, 1);
  // The root is read before the next step, because that step destroys the popup and the reference
  // would then dangle.
  EXPECT_FALSE(root.IsActive()) << "hidden without effects";
  EXPECT_FALSE(root.Hiding());
  EXPECT_EQ(Clicks(), 0);
  Step();
  EXPECT_TRUE(Alive<ProbePopup>().empty());
  EXPECT_TRUE(Alive<PopupBackground>().empty());
  EXPECT_TRUE(Screen().CurrentBackgrounds().empty());
}

TEST_F(BaseScreenTest, ClosingTwicePlaysTheSoundOnceAndLeavesThePopupBelowOpen) {
  ProbePopup& below = OpenProbe("ProbePopup");
  int closed = 0;
  ProbePopup& top = OpenProbe("RootedPopup", [&closed] { ++closed; });
  top.Close();
  // The first call has already taken the popup off the stacks. If the second popped them again,
  // `below` would lose its place and its background.
  top.Close();
  RootOf(top).FinishHide();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(closed, 1);
  ASSERT_EQ(Screen().CurrentPopups().size(), 1u);
  EXPECT_EQ(Screen().CurrentPopups()[0].get(), &below);
  EXPECT_EQ(Screen().CurrentBackgrounds().size(), 1u);
  Step();
  EXPECT_EQ(Alive<PopupBackground>().size(), 1u);
}

TEST_F(BaseScreenTest, NeedFastPlaysThePopupsAnimationsAHundredTimesFaster) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    Screen().OpenPopup<ProbePopup>("AnimatedPopup", {}, {}, false, fast);
    Step();
    ASSERT_EQ(Screen().CurrentPopups().size(), 1u);
    auto* animator = Screen().CurrentPopups()[0]->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Both speeds are checked, so a template that always played at 100 would not pass.
    EXPECT_FLOAT_EQ(animator->speed, fast ? 100.f : 1.f);
    Screen().CloseCurrentFast();
    Step();
  }
}

TEST_F(BaseScreenTest, AMissingTemplateIsRefusedBeforeAnythingIsMade) {
  // Returns the text of the refusal. Only std::invalid_argument is caught, so any other exception
  // fails the test.
  const auto message = [](const auto& open) {
    try {
      open();
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([this] { Screen().OpenPopup<ProbePopup>("ShopPopup"); }),
            "Popup With Name ShopPopup not exist in config");
  // The message gives the class as flockguard::UnlistedPopup, without the test namespace it is
  // declared in.
  EXPECT_EQ(message([this] { Screen().OpenPopup<UnlistedPopup>(); }),
            "Popup With Type flockguard::UnlistedPopup not exist in config");
  // Opening normally waits for the next frame, so these steps show that a refused call has left
  // nothing queued.
  Step(2);
  EXPECT_TRUE(Alive<PopupBackground>().empty());
  EXPECT_TRUE(Screen().CurrentPopups().empty());
}

TEST_F(BaseScreenTest, ATemplateOfAnotherClassOpensNothing) {
  // The template is found by its name, so nothing is thrown here. The mismatch of class shows
  // later as a logged error, and no background may be left without a popup.
  Screen().OpenPopup<OtherPopup>("WrongClass");
  Step(2);
  EXPECT_TRUE(Alive<PopupBackground>().empty());
  EXPECT_TRUE(Alive<ProbePopup>().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WrongClass"));
}

TEST_F(BaseScreenTest, ByClassTheFirstTemplateOfThatClassOpens) {
  Screen().OpenPopup<OtherPopup>();
  Screen().OpenPopup<ProbePopup>();
  Step();
  ASSERT_EQ(Screen().CurrentPopups().size(), 2u);
  EXPECT_NE(dynamic_cast<OtherPopup*>(Screen().CurrentPopups()[0].get()), nullptr);
  // A search with rfind limited to position 0 tests for a prefix, so anything added to the name of
  // the made object does no harm.
  EXPECT_EQ(Screen().CurrentPopups()[1]->gameObject().name().rfind("ProbePopup", 0), 0u)
      << "the first of the ProbePopup templates";
}

// A popup made from a template by no screen has no parent screen: closing it pops the stacks of
// the default screen, whose top popup then no longer counts as open.
TEST_F(BaseScreenTest, APopupMadeByNoScreenClosesOnTheDefaultScreen) {
  ProbePopup& opened = OpenProbe("ProbePopup");
  const auto made = engine::AssetDatabase::Current().Load<engine::Template>("popups/probe.json");
  ASSERT_NE(made, nullptr);
  // Instantiating directly goes past OpenPopup, so no screen lists this popup or is set as its
  // parent.
  engine::GameObject* object = engine::Instantiate(*made);
  ASSERT_NE(object, nullptr);
  Step();
  auto* loose = object->GetComponent<ProbePopup>();
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->ParentScreen(), nullptr);

  loose->Close();
  EXPECT_TRUE(Screen().CurrentPopups().empty());
  EXPECT_TRUE(Screen().CurrentBackgrounds().empty());
  Step();
  EXPECT_EQ(Alive<ProbePopup>(), std::vector<ProbePopup*>{&opened}) << "only the loose one goes";
  EXPECT_TRUE(Alive<PopupBackground>().empty()) << "the wiring removed the background";
}

}  // namespace
}  // namespace flockguard::test
