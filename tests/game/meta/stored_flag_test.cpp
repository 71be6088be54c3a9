/*
 * Checks that StoredFlag keeps a bool as the word "True" or "False", reads either word in other
 * letter cases too, and returns the caller's default when nothing or another word is stored, with
 * a warning only for the latter.
 */
#include "game/meta/stored_flag.h"

#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using StoredFlagTest = MetaTest;

struct FlagCase {
  const char* stored;  // null: nothing stored
  bool defaultValue;
  bool read;
  bool warned;
};

TEST_F(StoredFlagTest, ReadsTheWordsAndFallsBackOnAnythingElse) {
  // The good words are paired with the opposite default, so an answer taken from the default would
  // show. "1" comes back as false, its default, and so does not count as true.
  const FlagCase cases[] = {
      {nullptr, true, true, false},  {nullptr, false, false, false}, {"True", false, true, false},
      {"False", true, false, false}, {"TRUE", false, true, false},   {"false", true, false, false},
      {"yes", true, true, true},     {"1", false, false, true},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
    store->DeleteAll();
    log.Clear();
    if (c.stored != nullptr) store->SetString("SKIN_LOCKED_3", c.stored);
    EXPECT_EQ(StoredFlag::Load("SKIN_LOCKED_3", c.defaultValue), c.read);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "SKIN_LOCKED_3"), c.warned);
    // A bad word is left for a later look, not overwritten.
    if (c.stored != nullptr) {
      EXPECT_EQ(store->GetString("SKIN_LOCKED_3"), c.stored);
    }
  }
}

TEST_F(StoredFlagTest, SavesTheWords) {
  StoredFlag::Save("a", true);
  StoredFlag::Save("b", false);
  EXPECT_EQ(store->GetString("a"), "True");
  EXPECT_EQ(store->GetString("b"), "False");
}

}  // namespace
}  // namespace flockguard::test
