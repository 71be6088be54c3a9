/*
 * Checks how a chooser selects, stores and announces one visual from a list in which some entries
 * are locked. The fixture gives the chooser three visuals and notes the ID of each one announced
 * through SelectedChanged. The tests then lock, unlock and select, and compare the chooser's own
 * state, the noted announcements and the preference store. The visuals are shared with the
 * chooser, so a lock changed on `cap` or `crown` directly shows in the chooser's next answer.
 */
#include "game/unlocks/visual_change_handler_base.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "meta_fixture.h"

namespace flockguard::test {

// The smallest concrete chooser.
class HatChooser final : public VisualChangeHandlerBase<UnlockableVisualData> {
  FG_REFLECTED(HatChooser, engine::Behaviour)

 public:
  using VisualChangeHandlerBase::SetVisualInternal;
};

FG_DEFINE_TYPE(HatChooser) {}

namespace {

std::shared_ptr<UnlockableVisualData> Hat(const std::string& id, bool lockedAtStart) {
  auto hat = std::make_shared<UnlockableVisualData>();
  hat->ID = id;
  hat->IsLockedAtStart = lockedAtStart;
  return hat;
}

class VisualChangeHandlerTest : public MetaTest {
 protected:
  VisualChangeHandlerTest() {
    // List order matters: the default selection and AvailableVisuals both follow it, not the order
    // of unlocking.
    chooser.Visuals = {cap, crown, bow};
    token =
        chooser.SelectedChanged.Add([this](const auto& visual) { changes.push_back(visual->ID); });
  }
  // The handler captures `this` and writes to `changes`, so it is detached before the members go.
  ~VisualChangeHandlerTest() override { token.Invoke(); }

  std::vector<std::string> Available() const {
    std::vector<std::string> ids;
    for (const auto& visual : chooser.AvailableVisuals)
      ids.push_back(visual->ID);
    return ids;
  }

  std::shared_ptr<UnlockableVisualData> cap = Hat("cap", true);
  std::shared_ptr<UnlockableVisualData> crown = Hat("crown", false);
  std::shared_ptr<UnlockableVisualData> bow = Hat("bow", true);
  HatChooser chooser;
  std::vector<std::string> changes;
  DisposeContainer token;
};

TEST_F(VisualChangeHandlerTest, TheDefaultSelectionIsTheFirstUnlockedVisual) {
  EXPECT_EQ(chooser.SelectedID(), "crown");
  cap->SetIsLocked(false);
  EXPECT_EQ(chooser.SelectedID(), "cap");
  // Once these two calls are done all three visuals are locked, and the selected ID is then empty
  // text.
  crown->SetIsLocked(true);
  cap->SetIsLocked(true);
  EXPECT_EQ(chooser.SelectedID(), "");
}

TEST_F(VisualChangeHandlerTest, ALockedVisualIsIgnoredAndAnUnlockedOneSelectedAndStored) {
  chooser.SetSelected(bow);
  EXPECT_EQ(chooser.Selected, nullptr);
  EXPECT_TRUE(changes.empty());
  // A refused selection leaves no trace in the store either, so the default still applies
  // afterwards.
  EXPECT_FALSE(SaveSystem::HasKey("Selected_Visual_ID"));

  chooser.SetSelected(crown);
  EXPECT_EQ(chooser.Selected, crown);
  EXPECT_EQ(store->GetString("Selected_Visual_ID"), "crown");
  EXPECT_EQ(changes, std::vector<std::string>{"crown"});
  EXPECT_EQ(Available(), std::vector<std::string>{"crown"});
}

TEST_F(VisualChangeHandlerTest, UnlockStoresTheFlagSelectsAndThenCompletes) {
  std::vector<std::string> order;
  // Ends the fixture's subscription so that the one token can hold the new handler, which writes
  // to `order`.
  token.Invoke();
  token = chooser.SelectedChanged.Add([&](const auto& visual) { order.push_back(visual->ID); });
  chooser.Unlock(bow, [&] { order.push_back("done"); });
  // The announcement has to come before the completion, so a completion can rely on the new
  // selection.
  EXPECT_EQ(order, (std::vector<std::string>{"bow", "done"}));
  // The lock flag is stored as text under the visual's ID plus "_locked".
  EXPECT_EQ(store->GetString("bow_locked"), "False");
  EXPECT_EQ(Available(), (std::vector<std::string>{"crown", "bow"}));
  // Without a completion it unlocks just the same.
  chooser.Unlock(cap, {});
  EXPECT_FALSE(cap->IsLocked());
}

TEST_F(VisualChangeHandlerTest, AnUnknownIDStoresButSelectsNothingAndAnEmptyListDoesNothing) {
  chooser.SetVisualInternal("scarf", true);
  EXPECT_EQ(chooser.SelectedID(), "scarf");
  EXPECT_EQ(chooser.Selected, nullptr);
  EXPECT_TRUE(changes.empty());

  HatChooser empty;
  empty.SetVisualInternal("cap", true);
  // Both choosers use the same store key, so a write of "cap" by the empty one would show here.
  EXPECT_EQ(chooser.SelectedID(), "scarf");
}

TEST_F(VisualChangeHandlerTest, TheVisualsKeepTheirStoredValues) {
  EXPECT_TRUE(cap->IsLocked());
  cap->SetProgress(3);
  EXPECT_EQ(store->GetInt("PROGRESS_SELECTED_cap"), 3);
  EXPECT_EQ(cap->Progress(), 3);
  EXPECT_EQ(UnlockableVisualData::CurrentSelectedID(), "-1");
  UnlockableVisualData::SetCurrentSelectedID("cap");
  EXPECT_EQ(store->GetString("STATIC_Selected_ID_InProgress"), "cap");
}

}  // namespace
}  // namespace flockguard::test
