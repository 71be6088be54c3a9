/*
 * Drives a tab group of three tabs and three panels by clicks, hovers and direct calls, and
 * compares the active index, the visible panels and the order of button callbacks. MakeGroup()
 * builds everything under an inactive bar, hands the tabs and panels to the group, sets its flag
 * and only then activates the bar. Tests then call Step() before they look at the result. The
 * vectors filled during the setup share one order, so index i means the same tab, panel and
 * element throughout.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/object_fields.h"
#include "engine/ui/image.h"
#include "game/toolkit/transform_root.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_group.h"
#include "game/ui/tab_group_element.h"
#include "tests/support/engine/ui_fixture.h"

namespace flockguard::test {
namespace {

// Three tabs in a row over three panels, driven by real clicks through the event system. Every
// button callback is written to `journal` as "<tab>.<callback>".
class TabGroupTest : public engine::test::UiTest {
 protected:
  static constexpr int kTabs = 3;

  // The group's object is made inactive, so that the test sets it up before it wakes.
  TabGroup& MakeGroup(bool canBeInactive) {
    engine::GameObject& bar = Element("Tabs", {0, 600}, {1080, 200});
    bar.SetActive(false);
    auto& group = bar.AddComponent<TabGroup>();
    std::vector<TabButton*> tabs;
    std::vector<TabGroupElement*> shownPanels;
    for (int i = 0; i < kTabs; ++i) {
      const std::string name = "Tab" + std::to_string(i);
      // 200 x 100 units at x = -300, 0, 300: screen x 120, 270, 420 at y 780.
      engine::GameObject& tab =
          Element(name.c_str(), {-300.0f + 300.0f * i, 0}, {200, 100}, &bar.transform());
      tab.AddComponent<engine::Image>();
      tabs.push_back(&tab.AddComponent<TabButton>());
      Wire(*tabs.back(), name);

      engine::GameObject& panel =
          Element(("Panel" + std::to_string(i)).c_str(), {0, -200}, {1000, 1000}, &bar.transform());
      // Panels start hidden, so a panel that shows later was opened by the group.
      panel.SetActive(false);
      auto root = std::make_unique<TransformRoot>();
      root->root = &panel.transform();
      auto& element =
          Element(("Element" + std::to_string(i)).c_str(), {0, 0}, {1, 1}, &bar.transform())
              .AddComponent<TabGroupElement>();
      // The element takes ownership of the root, which only points at the panel's transform.
      // Closing element i therefore hides panel i, which is a separate object.
      element.root = std::move(root);
      shownPanels.push_back(&element);
      elements.push_back(&element);
      panels.push_back(&panel);
    }
    // Both lists are in the same order, which pairs tab i with element i.
    group.Init(tabs, shownPanels);
    // The flag has to be in place before the bar is activated, because it decides whether a tab is
    // open at the start.
    ReadFlag(group, canBeInactive);
    buttons = tabs;
    bar.SetActive(true);
    return group;
  }

  void Wire(TabButton& button, const std::string& name) {
    const std::pair<engine::CallbackList*, const char*> lists[] = {
        {&button.onTabEnter, "Enter"},
        {&button.onTabExit, "Exit"},
        {&button.onTabSelected, "Selected"},
        {&button.onTabDeselected, "Deselected"},
    };
    for (const auto& [list, callback] : lists) {
      // The entry is built here and copied into the listener, since `name` and the loop's
      // variables are gone when the callback runs.
      const std::string entry = name + "." + callback;
      list->AddListener([this, entry](const engine::Argument&) { journal.push_back(entry); });
    }
  }

  // A separate void function is needed because ASSERT_TRUE returns without a value, which
  // MakeGroup() could not do. A failure here ends only this function, so MakeGroup() still runs
  // on.
  static void ReadFlag(TabGroup& group, bool canBeInactive) {
    engine::ReadContext context("tabs");
    ASSERT_TRUE(
        engine::ReadFields(group, engine::Json{{"_isCanBeInactive", canBeInactive}}, context));
  }

  static engine::Vector2 At(int tab) { return {120.0f + 150.0f * tab, 780}; }
  void ClickTab(int tab) { Click(0, At(tab)); }

  // Which panels show, as "1" and "0" by position, and the active tab's index (-1 for none).
  std::string Shown() const {
    std::string shown;
    for (const engine::GameObject* panel : panels)
      shown += panel->activeSelf() ? '1' : '0';
    return shown;
  }
  // Gives -1 when no tab is active, so that the step tables can state that case as a plain number.
  int Active(const TabGroup& group) const {
    return group.ActiveTab() != nullptr ? group.ActiveTab()->Index() : -1;
  }

  std::vector<TabButton*> buttons;
  std::vector<engine::GameObject*> panels;
  std::vector<TabGroupElement*> elements;
  std::vector<std::string> journal;
};

struct StepCase {
  const char* step;
  int active;
  const char* shown;
};

TEST_F(TabGroupTest, AGroupThatCannotBeInactiveAlwaysShowsOneTabAndStepsRound) {
  TabGroup& group = MakeGroup(false);
  Step();
  EXPECT_EQ(Active(group), 0);
  EXPECT_EQ(Shown(), "100");
  // The rows run on one group, each from where the row above ended. "next" from tab 2 wraps round
  // to 0, and "previous" from 0 wraps back to 2.
  const StepCase steps[] = {
      {"next", 1, "010"},
      {"next", 2, "001"},
      {"next", 0, "100"},
      {"previous", 2, "001"},
      {"click 1", 1, "010"},
      // Clicked again, the active tab stays: it is deselected and selected again.
      {"click 1", 1, "010"},
  };
  for (const StepCase& s : steps) {
    SCOPED_TRACE(s.step);
    const std::string step = s.step;
    if (step == "next") group.ShowNextTab();
    if (step == "previous") group.ShowPreviousTab();
    // The label's last character is the tab's digit: "click 1" gives '1' - '0' = 1. A label that
    // matches none of the three forms would do nothing.
    if (step.rfind("click ", 0) == 0) ClickTab(step.back() - '0');
    EXPECT_EQ(Active(group), s.active);
    EXPECT_EQ(Shown(), s.shown);
    // Checks the other buttons too, so a tab that stayed selected after a switch is caught.
    for (int i = 0; i < kTabs; ++i)
      EXPECT_EQ(buttons[i]->IsSelected(), i == s.active) << i;
  }
  // The last row left tab 1 active, so its background has the active colour and tab 0 the idle
  // one.
  EXPECT_EQ(buttons[1]->Background()->color, group.TabActiveColor());
  EXPECT_EQ(buttons[0]->Background()->color, group.TabIdleColor());
}

TEST_F(TabGroupTest, AGroupThatCanBeInactiveStartsClosedAndClosesTheTabClickedAgain) {
  TabGroup& group = MakeGroup(true);
  Step();
  EXPECT_EQ(Active(group), -1);
  EXPECT_EQ(Shown(), "000");
  // The second click on tab 2 closes it and the third opens it again. The click on tab 0 then
  // switches straight over, with no closed state between.
  const StepCase clicks[] = {
      {"click 2", 2, "001"},
      {"click 2", -1, "000"},
      {"click 2", 2, "001"},
      {"click 0", 0, "100"},
  };
  for (const StepCase& c : clicks) {
    SCOPED_TRACE(c.step);
    // "click " is six characters long, so index 6 holds the digit of the tab.
    ClickTab(c.step[6] - '0');
    EXPECT_EQ(Active(group), c.active);
    EXPECT_EQ(Shown(), c.shown);
  }
  EXPECT_EQ(buttons[2]->Background()->color, group.TabIdleColor());

  // Stepping back needs a tab to step from.
  group.OnTabSelected(buttons[0]);
  // The last click left tab 0 active, so reporting it as selected once more closes it, as a second
  // click would.
  ASSERT_EQ(Active(group), -1);
  group.ShowPreviousTab();
  EXPECT_EQ(Active(group), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no tab is active to step back from"));
  group.ShowNextTab();
  EXPECT_EQ(Active(group), 0) << "the first when none is active";
}

TEST_F(TabGroupTest, EnabledAgainTheGroupShowsTheTabLastChosen) {
  TabGroup& group = MakeGroup(false);
  Step();
  ClickTab(2);
  group.gameObject().SetActive(false);
  // The order matters: the group is inactive when the panel closes, so the active tab is cleared
  // while the choice of tab 2 has to be remembered apart from it.
  elements[2]->Close();  // closed while away: no tab is active
  ASSERT_EQ(Active(group), -1);
  group.gameObject().SetActive(true);
  // Tab 2 comes back rather than tab 0, with which the group first started.
  EXPECT_EQ(Active(group), 2);
  EXPECT_EQ(Shown(), "001");
}

TEST_F(TabGroupTest, ThePointerLeavingTheSelectedTabRunsNoExitCallbacks) {
  MakeGroup(false);
  Step();
  // Drops what the group's start may have written, so the comparison below covers the pointer's
  // moves alone.
  journal.clear();
  // Over tab 0 (selected), then over tab 1, then off the bar.
  const int mouse = engine::PointerSample::kMousePointerId;
  events.ProcessPointer({mouse, At(0), engine::PointerPhase::Hover});
  events.ProcessPointer({mouse, At(1), engine::PointerPhase::Hover});
  events.ProcessPointer({mouse, {270, 100}, engine::PointerPhase::Hover});
  // Moving from tab 0 to tab 1 gives no "Tab0.Exit", because tab 0 is selected. Tab 1 was only
  // hovered, so leaving it does run its exit callbacks.
  EXPECT_EQ(journal, (std::vector<std::string>{"Tab0.Enter", "Tab1.Enter", "Tab1.Exit"}));
}

TEST_F(TabGroupTest, AClosedPanelLeavesItsTabDeselected) {
  TabGroup& group = MakeGroup(false);
  Step();
  ClickTab(1);
  journal.clear();
  // Another panel's closing is not the active tab's business.
  elements[0]->Close();
  EXPECT_EQ(Active(group), 1);
  elements[1]->Close();
  // The group stays without a tab although its flag forbids being inactive: closing the panel
  // directly opens no other in its place.
  EXPECT_EQ(Active(group), -1);
  EXPECT_EQ(Shown(), "000");
  // One entry only: closing panel 0, which was not showing, told no button anything.
  EXPECT_EQ(journal, std::vector<std::string>{"Tab1.Deselected"});
}

}  // namespace
}  // namespace flockguard::test
