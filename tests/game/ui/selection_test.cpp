/*
 * Checks how selection items hand the selection over, warn when they have no context, and show or
 * hide themselves. Items made by the fixture write each callback to one shared journal, so a test
 * can compare the order of the calls and not just their number. The journal starts empty for every
 * test, since the fixture is built anew each time.
 */
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/selection_context.h"
#include "game/ui/selection_item.h"
#include "tests/support/ui/popup_fixture.h"

namespace flockguard::test {
namespace {

class SelectionTest : public PopupTest {
 protected:
  // An item object under `parent`, whose callbacks write to the journal.
  SelectionItem& Item(const std::string& name, engine::Transform* parent) {
    // The batch lives until the method returns, so it spans the creation of the object, its
    // component and both listeners.
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject(name, parent);
    auto& item = object.AddComponent<SelectionItem>();
    // The name is captured by value, because the listener outlives the reference passed in.
    item.selected.AddListener(
        [this, name](const engine::Argument&) { journal.push_back(name + ".Selected"); });
    item.deselected.AddListener(
        [this, name](const engine::Argument&) { journal.push_back(name + ".Deselected"); });
    return item;
  }

  std::vector<std::string> journal;
};

TEST_F(SelectionTest, SelectingAnotherItemDeselectsThePreviousOne) {
  engine::GameObject& menu = world.CreateGameObject("Menu");
  auto& context = menu.AddComponent<SelectionContext>();
  engine::GameObject& row = world.CreateGameObject("Row", &menu.transform());
  SelectionItem& a = Item("A", &menu.transform());
  SelectionItem& b = Item("B", &row.transform());  // the nearest context up the parents
  EXPECT_EQ(b.Context(), &context);

  a.Select();
  b.Select();
  // The old item is told before the new one, and A hears of it without a call to it from the test.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Selected", "A.Deselected", "B.Selected"}));
  EXPECT_EQ(context.PreviewSelected(), &b);
}

TEST_F(SelectionTest, AnItemWithoutAContextWarnsAndSelectsNothing) {
  SelectionItem& lone = Item("Lone", nullptr);
  // The warning is already there before Select() is called: making the item is enough.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "у выбераемого айтема нету контекста"));
  lone.Select();
  EXPECT_TRUE(journal.empty());
}

TEST_F(SelectionTest, SetActiveShowsAndHidesThroughTheCanvasGroup) {
  SelectionItem& item = Item("Item", nullptr);
  const auto* group = item.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "made when the object had none";
  item.SetActive(false);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
  item.SetActive(true);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace
}  // namespace flockguard::test
