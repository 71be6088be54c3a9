/*
 * Checks that attempt counts, the skin ID and the level number start from their defaults and
 * survive a reopening of the store, each under its own key.
 */
#include "game/meta/global_parameters.h"

#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using GlobalParametersTest = MetaTest;

TEST_F(GlobalParametersTest, EachCounterKeepsItsOwnKeyAndDefault) {
  EXPECT_EQ(GlobalParameters::AttemptCount(3), 0);
  EXPECT_EQ(GlobalParameters::SkinID(), 0);
  EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1);

  // Read, raised and written back, so the default 0 becomes 1.
  GlobalParameters::SetAttemptCount(3, GlobalParameters::AttemptCount(3) + 1);
  GlobalParameters::SetAttemptCount(12, 5);
  GlobalParameters::SetSkinID(7);
  GlobalParameters::SetDoubleLevelNumber(14.5);
  ReopenStore();

  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_3"), 1);
  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_12"), 5);
  EXPECT_EQ(GlobalParameters::AttemptCount(4), 0) << "another level counts apart";
  EXPECT_EQ(store->GetInt("SkinIDG"), 7);
  // Kept as text, which preserves the fraction of 14.5.
  EXPECT_EQ(store->GetString("LEVELNUM"), "14.5");
  EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 14.5);
}

}  // namespace
}  // namespace flockguard::test
