/*
 * Checks SaveSystem down to the keys it writes into the preference store. Beside the values it
 * keeps a registry: "ss.keysCount" is the number of positions given out, "ss.0" and so on name the
 * key at each position, and "ss i." plus a key holds that key's position, or -1 once deleted.
 * Tests often use the store directly, to see the registry or to write around it, and ReopenStore
 * plays the part of a restart. Injected faults show that writes belonging together are stored
 * together.
 */
#include "game/persistence/save_system.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/reflect/type_builder.h"
#include "tests/support/engine/store_faults.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

// The shape of a stored record: a list, a float and an integer, in this order.
struct StoredProgress {
  FG_RECORD(StoredProgress)

 public:
  std::vector<int> OpenedIndexes;
  // These initial values differ from zero, so a test can tell a newly made record from a zeroed
  // one.
  float NextItemProgress = 0.25f;
  int SelectedIndex = -1;
};

// The order of the Field calls is the order of members in the stored JSON, which a test below
// compares as exact text.
FG_DEFINE_TYPE(StoredProgress) {
  type.Field("OpenedIndexes", &StoredProgress::OpenedIndexes)
      .Field("NextItemProgress", &StoredProgress::NextItemProgress)
      .Field("SelectedIndex", &StoredProgress::SelectedIndex);
}

namespace {

using SaveSystemTest = SaveTest;

TEST_F(SaveSystemTest, FirstSaveRegistersTheKeyAndLaterSavesChangeOnlyTheValue) {
  SaveSystem::Save("LevelIndex", 3);
  EXPECT_EQ(store->GetInt("LevelIndex"), 3);
  EXPECT_EQ(store->GetInt("ss.keysCount"), 1);
  // The fallback -9 tells a missing mark from position 0, which is a valid one.
  EXPECT_EQ(store->GetInt("ss i.LevelIndex", -9), 0);
  EXPECT_EQ(store->GetString("ss.0"), "LevelIndex");
  const auto keysBefore = store->Keys();

  SaveSystem::Save("LevelIndex", 4);
  EXPECT_EQ(store->GetInt("LevelIndex"), 4);
  EXPECT_EQ(store->Keys(), keysBefore);
  EXPECT_EQ(store->GetInt("ss.keysCount"), 1);

  SaveSystem::Save("Name", std::string("flock"));
  SaveSystem::Save("Speed", 1.5f);
  // Positions count from 0 in order of first save: LevelIndex 0, Name 1, Speed 2.
  EXPECT_EQ(store->GetString("ss.2"), "Speed");
  EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"LevelIndex", "Name", "Speed"}));
}

// What a first save of "LevelIndex" = 3 writes: the value, the count, the mark and the entry.
void ExpectFirstSaveAllOrNone(const engine::PreferenceStore& store) {
  // The value's own presence decides what is expected of the three registry keys, so a
  // half-written save fails either way round.
  const bool saved = store.HasKey("LevelIndex");
  for (const char* key : {"ss.keysCount", "ss i.LevelIndex", "ss.0"})
    EXPECT_EQ(store.HasKey(key), saved) << key;
  if (saved) {
    EXPECT_EQ(store.GetInt("LevelIndex"), 3);
    EXPECT_EQ(store.GetInt("ss.keysCount"), 1);
    EXPECT_EQ(store.GetInt("ss i.LevelIndex", -9), 0);
    EXPECT_EQ(store.GetString("ss.0"), "LevelIndex");
  }
}

TEST_F(SaveSystemTest, AKillDuringAFirstSaveLeavesTheValueAndItsRegistryAllOrNone) {
  // The loop has no fixed bound: each round kills one step later, until a save gets through
  // without reaching the chosen step.
  for (int step = 0;; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    // Each round must begin without the key, or the save would not be a first one and would skip
    // the registration.
    SaveSystem::DeleteAll();
    // The save is made by a process of its own, which the kill ends.
    engine::Preferences::Use(nullptr);
    // The parent lets go of its store before the fork, so the child opens one of its own and
    // nothing is shared between the two.
    store.reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ReopenStore();
      engine::StoreFaults faults;
      faults.Inject(step, engine::StoreFaults::Then::Exit);
      SaveSystem::Save("LevelIndex", 3);
      // Ends the child at once, without running the fixture's destructors or the remaining tests a
      // second time.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The injected kill is an ordinary exit with a code of its own, so an end by a signal would be
    // a real crash.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ReopenStore();
    ExpectFirstSaveAllOrNone(*store);
    // Any other exit code means the chosen step was not reached, so every step of the save has
    // been tried.
    if (WEXITSTATUS(status) != engine::StoreFaults::kKilledAtStep) {
      EXPECT_TRUE(store->HasKey("LevelIndex")) << "the save ran to its end";
      break;
    }
  }
}

TEST_F(SaveSystemTest, AKillDuringATransactionLeavesEverythingSavedInItOrNothing) {
  // Saved once, outside the loop: a killed transaction leaves 5 in place, so the next round starts
  // from the same state.
  SaveSystem::Save("Currency.Coins", 5);
  for (int step = 0;; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step));
    engine::Preferences::Use(nullptr);
    store.reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ReopenStore();
      engine::StoreFaults faults;
      faults.Inject(step, engine::StoreFaults::Then::Exit);
      {
        // The scope has to close before _exit, which runs no destructors; the outer transaction
        // writes when it ends.
        const SaveSystem::Transaction win;
        SaveSystem::Save("Currency.Coins", 15);
        {
          // An inner scope's end writes nothing yet.
          const SaveSystem::Transaction inner;
          SaveSystem::Save("WinsCount", std::string("1"));
        }
        SaveSystem::Save("Analytics.Level Passed", 1.5f);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ReopenStore();
    // The coins decide which outcome is expected, and the other values and the key count must then
    // agree with it.
    const bool won = store->GetInt("Currency.Coins") == 15;
    if (!won) {
      EXPECT_EQ(store->GetInt("Currency.Coins"), 5);
    }
    EXPECT_EQ(store->GetString("WinsCount"), won ? "1" : "");
    EXPECT_EQ(store->GetFloat("Analytics.Level Passed"), won ? 1.5f : 0.f);
    // Coins are registered beforehand; a finished transaction adds WinsCount and the analytics
    // key, which makes three.
    EXPECT_EQ(SaveSystem::GetAllKeys().size(), won ? 3u : 1u);
    if (WEXITSTATUS(status) != engine::StoreFaults::kKilledAtStep) {
      EXPECT_TRUE(won) << "the transaction ran to its end";
      break;
    }
  }
}

TEST_F(SaveSystemTest, AFirstSaveOnAFullDiskIsHeldWholeAndWrittenWholeWhenThereIsRoom) {
  {
    engine::StoreFaults disk;
    // Here the process lives on after the fault, so the values can still be read from memory
    // though the disk refused them.
    disk.Inject(0, engine::StoreFaults::Then::Fail);
    SaveSystem::Save("LevelIndex", 3);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(SaveSystem::Load("LevelIndex", 0), 3);
    EXPECT_EQ(SaveSystem::GetAllKeys(), std::vector<std::string>{"LevelIndex"});
  }
  // The next save that can be made takes the held values along.
  SaveSystem::Save("Name", std::string("flock"));
  // Saving "Name" also wrote the earlier key, so nothing is left waiting.
  EXPECT_FALSE(store->HasUnsavedChanges());
  // Reopening drops what was only in memory, so the checks below see what reached the disk.
  ReopenStore();
  EXPECT_EQ(store->GetInt("LevelIndex"), 3);
  EXPECT_EQ(store->GetInt("ss.keysCount"), 2);
  EXPECT_EQ(store->GetInt("ss i.LevelIndex", -9), 0);
  EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"LevelIndex", "Name"}));
}

TEST_F(SaveSystemTest, MissingOrOtherKindGivesTheDefault) {
  EXPECT_EQ(SaveSystem::Load("never", 7), 7);
  SaveSystem::Save("text", std::string("x"));
  // A stored text is not converted when a number is asked for; the default is returned instead.
  EXPECT_EQ(SaveSystem::Load("text", 7), 7);
  EXPECT_EQ(SaveSystem::Load("text", 2.5f), 2.5f);
  // Written past SaveSystem, so it is not registered, and the final list of keys holds only
  // "text".
  store->SetString("empty record", "");
  StoredProgress fallback;
  fallback.SelectedIndex = 42;
  // An empty text counts as no record, so the whole fallback comes back, 42 included.
  EXPECT_EQ(SaveSystem::Load("empty record", fallback).SelectedIndex, 42);
  EXPECT_FALSE(SaveSystem::HasKey("never")) << "loading never writes";
  EXPECT_TRUE(SaveSystem::GetAllKeys() == std::vector<std::string>{"text"});
}

TEST_F(SaveSystemTest, RecordsAreJsonOfTheirFieldsInDeclarationOrder) {
  StoredProgress progress;
  progress.OpenedIndexes = {0, 2, 5};
  progress.NextItemProgress = 0.5f;
  progress.SelectedIndex = 2;
  SaveSystem::Save("Skins", progress);
  EXPECT_EQ(store->GetString("Skins"),
            R"({"OpenedIndexes":[0,2,5],"NextItemProgress":0.5,"SelectedIndex":2})");
  const StoredProgress loaded = SaveSystem::Load("Skins", StoredProgress{});
  EXPECT_EQ(loaded.OpenedIndexes, progress.OpenedIndexes);
  EXPECT_EQ(loaded.NextItemProgress, 0.5f);
  EXPECT_EQ(loaded.SelectedIndex, 2);
}

TEST_F(SaveSystemTest, RecordMembersMissingKeepNewValuesAndUnknownOnesAreIgnored) {
  store->SetString("Skins", R"({"SelectedIndex":3,"RemovedLongAgo":true})");
  // The default holds 9 in all its fields, so any field filled from it would be noticed:
  // NextItemProgress would be 9 and not 0.25.
  const StoredProgress loaded = SaveSystem::Load("Skins", StoredProgress{{9}, 9.0f, 9});
  EXPECT_EQ(loaded.SelectedIndex, 3);
  EXPECT_EQ(loaded.NextItemProgress, 0.25f) << "a newly made record's value, not the default's";
  EXPECT_TRUE(loaded.OpenedIndexes.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveSystemTest, AStoredRecordThatDoesNotReadGivesTheDefaultAndStaysStored) {
  struct Case {
    const char* stored;
    const char* reported;
  };
  // The three cases fail at different depths: text that is no JSON, a member of the wrong type,
  // and a list where an object belongs.
  for (const Case& c :
       {Case{"{not json", "line 1"}, Case{R"({"SelectedIndex":"two"})", "/SelectedIndex"},
        Case{"[1,2]", "expected an object"}}) {
    SCOPED_TRACE(c.stored);
    // Without this, an error logged in an earlier round could satisfy the checks of the next one.
    log.Clear();
    store->SetString("Skins", c.stored);
    StoredProgress fallback;
    fallback.SelectedIndex = 77;
    // One bad member rejects the whole record, so the result is the caller's default and not a
    // partly filled record.
    EXPECT_EQ(SaveSystem::Load("Skins", fallback).SelectedIndex, 77);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved value under 'Skins'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reported));
    // Loading leaves the unreadable text as it was, so it is not lost merely by being read.
    EXPECT_EQ(store->GetString("Skins"), c.stored);
  }
}

TEST_F(SaveSystemTest, LoadRawTellsTheStoredKind) {
  struct Case {
    const char* key;
    std::function<void(engine::PreferenceStore&)> write;
    std::string expected;
  };
  // The negative numbers must come back as values and not be taken for a missing key, which gives
  // empty text. A whole float prints without a fraction, so -1.0 reads "-1" just as the integer
  // does.
  const Case cases[] = {
      {"int -1", [](auto& s) { s.SetInt("int -1", -1); }, "-1"},
      {"int -2", [](auto& s) { s.SetInt("int -2", -2); }, "-2"},
      {"int 12", [](auto& s) { s.SetInt("int 12", 12); }, "12"},
      {"float -1", [](auto& s) { s.SetFloat("float -1", -1.0f); }, "-1"},
      {"float -2", [](auto& s) { s.SetFloat("float -2", -2.0f); }, "-2"},
      {"float 2.5", [](auto& s) { s.SetFloat("float 2.5", 2.5f); }, "2.5"},
      {"text", [](auto& s) { s.SetString("text", "hello"); }, "hello"},
      {"missing", [](auto&) {}, ""},
  };
  for (const Case& c : cases) {
    c.write(*store);
    EXPECT_EQ(SaveSystem::LoadRaw(c.key), c.expected) << c.key;
  }
}

TEST_F(SaveSystemTest, SaveRawStoresTheKindTheTextReadsAsWithoutRegistering) {
  SaveSystem::SaveRaw("a", "42");
  SaveSystem::SaveRaw("b", "-1.5");
  SaveSystem::SaveRaw("c", "forty");
  // Leading digits are not enough: the text has to read as a number to its end, or it is stored as
  // text.
  SaveSystem::SaveRaw("d", "12abc");
  EXPECT_EQ(store->GetInt("a", 0), 42);
  EXPECT_EQ(store->GetFloat("b", 0), -1.5f);
  EXPECT_EQ(store->GetString("c"), "forty");
  EXPECT_EQ(store->GetString("d"), "12abc");
  EXPECT_FALSE(store->HasKey("ss.keysCount"));
  EXPECT_TRUE(SaveSystem::GetAllKeys().empty());
}

TEST_F(SaveSystemTest, DeleteKeyMarksTheRegistryAndKeepsTheCount) {
  SaveSystem::Save("a", 1);
  SaveSystem::Save("b", 2);
  SaveSystem::DeleteKey("a");
  EXPECT_FALSE(SaveSystem::HasKey("a"));
  EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"b"}));
  // The count covers deleted positions too, so the next new key gets position 2 and does not
  // overwrite the entry of "b".
  EXPECT_EQ(store->GetInt("ss.keysCount"), 2);
  EXPECT_EQ(store->GetInt("ss i.a", 0), -1);
  // Saved again, the key keeps its deletion mark: registration only asks whether a mark exists.
  SaveSystem::Save("a", 3);
  EXPECT_EQ(SaveSystem::Load("a", 0), 3);
  EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"b"}));
}

TEST_F(SaveSystemTest, DeleteAllEmptiesTheStoreAndRestartsTheRegistry) {
  SaveSystem::Save("a", 1);
  SaveSystem::Save("b", 2);
  store->SetInt("Sound_Enabled", 1);  // written to the store directly by other code
  // Clears the entire store, including keys that were never registered.
  SaveSystem::DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(SaveSystem::GetAllKeys().empty());
  SaveSystem::Save("c", 3);
  // Position 0 shows that the count starts over as well; one remembered from before would have
  // given 2.
  EXPECT_EQ(store->GetInt("ss i.c", -9), 0);
  EXPECT_EQ(store->GetInt("ss.keysCount"), 1);
}

TEST_F(SaveSystemTest, TheKeyCountIsReadFromTheStoreAfterARestart) {
  SaveSystem::Save("a", 1);
  SaveSystem::Save("b", 2);
  ReopenStore();
  SaveSystem::Save("c", 3);
  // Two keys were counted before the restart, so the third gets position 2; starting again at 0
  // would overwrite the entry of "a".
  EXPECT_EQ(store->GetInt("ss i.c", -9), 2);
  EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"a", "b", "c"}));
}

// The count is read from each store put in use, also one that happens to be made where the store
// before it was.
TEST_F(SaveSystemTest, TheKeyCountIsReadFromEachStorePutInUse) {
  SaveSystem::Save("a", 1);
  SaveSystem::Save("b", 2);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ReopenStore();
    // Changes only the stored number, behind SaveSystem's back, so the reopening below is what
    // makes it count.
    store->SetInt("ss.keysCount", 5 + round);  // as another build left it
    ReopenStore();
    SaveSystem::Save("c" + std::to_string(round), 3);
    // In round 0 the count jumps from 2 to 5, so "c0" must get position 5; a count remembered from
    // the earlier store would give 2.
    EXPECT_EQ(store->GetInt("ss i.c" + std::to_string(round), -9), 5 + round);
  }
}

}  // namespace
}  // namespace flockguard::test
