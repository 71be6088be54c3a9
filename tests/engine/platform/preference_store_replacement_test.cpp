// Replacing a store this build cannot use, stopped at every one of its steps: by a kill, or by a
// disk that fills up there. Whatever happens, the next start (or the next try) has every value
// the replacement carries over, and the old file is kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/platform/preference_store.h"
#include "raw_database.h"
#include "store_bytes.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/store_faults.h"

namespace engine {
namespace {

using Snapshot = std::map<std::string, std::string>;

// Every value of the store with its kind, as text.
Snapshot TakeSnapshot(const PreferenceStore& store) {
  Snapshot values;
  for (const std::string& key : store.Keys()) {
    if (store.GetInt(key, 1) == store.GetInt(key, 2)) {
      values[key] = "int " + std::to_string(store.GetInt(key));
    } else if (std::bit_cast<std::uint32_t>(store.GetFloat(key, 1)) ==
               std::bit_cast<std::uint32_t>(store.GetFloat(key, 2))) {
      values[key] = "float " + std::to_string(store.GetFloat(key));
    } else {
      values[key] = "text " + store.GetString(key);
    }
  }
  return values;
}

// Names the first key that differs rather than printing hundreds of long values.
::testing::AssertionResult SameValues(const Snapshot& actual, const Snapshot& expected) {
  for (const auto& [key, value] : expected) {
    const auto found = actual.find(key);
    if (found == actual.end()) return ::testing::AssertionFailure() << "'" << key << "' is lost";
    if (found->second != value)
      return ::testing::AssertionFailure() << "'" << key << "' holds " << found->second;
  }
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() - expected.size() << " keys too many";
  return ::testing::AssertionSuccess();
}

struct UnusableStore {
  const char* name;
  bool damagedPage;  // else of a newer format
  bool hardLinks;    // whether the file system has them
};

class StoreReplacementTest : public ::testing::TestWithParam<UnusableStore> {
 protected:
  // The bytes of the case's unusable store.
  std::string MakeUnusableStore() const {
    const std::filesystem::path file = dir_.path() / "original" / "prefs.sqlite3";
    {
      auto store = PreferenceStore::Open(file);
      EXPECT_TRUE(store->SetInt("LicenseAccept", 1));
      EXPECT_TRUE(store->SetInt("saved_level", 3));
      EXPECT_TRUE(store->SetFloat("Sound_Volume", 0.5f));
      // Rows enough for many pages, so that one bad page in the middle spares the first and the
      // last ones: "LicenseAccept" sorts before them, "saved_level" after.
      PreferenceStore::Transaction together(*store);
      for (int i = 0; GetParam().damagedPage && i < 120; ++i)
        store->SetString("key " + std::to_string(1000 + i), std::string(200, 'x'));
    }
    if (!GetParam().damagedPage) {
      RawDatabase(file).Exec("PRAGMA user_version = 7;");
      return ReadBytes(file);
    }
    std::string bytes = ReadBytes(file);
    const std::size_t middle = bytes.size() / kPageSize / 2 * kPageSize;
    return bytes.replace(middle, kPageSize, Garbage(kPageSize, 5));
  }

  // A folder holding the unusable store; its file.
  std::filesystem::path PlaceUnusableStore(const std::string& folderName) const {
    const std::filesystem::path file = dir_.path() / folderName / "prefs.sqlite3";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << unusable_;
    return file;
  }

  std::unique_ptr<PreferenceStore> OpenOnThisFileSystem(const std::filesystem::path& file) const {
    StoreFaults fileSystem;
    if (!GetParam().hardLinks) fileSystem.RefuseHardLinks();
    return PreferenceStore::Open(file);
  }

  // After the replacement was done: the values it carries over, a sound store that writes, the
  // old bytes under a name of their own, and nothing half made left beside them.
  void ExpectReplaced(const std::filesystem::path& file, PreferenceStore& store,
                      const Snapshot& expected) const {
    EXPECT_TRUE(SameValues(TakeSnapshot(store), expected));
    EXPECT_FALSE(store.problem()) << store.problem().reason;
    EXPECT_TRUE(store.SetInt("written after", 1));
    int keptWhole = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".replacement"), std::string::npos) << name << " is left over";
      if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") &&
          !name.ends_with("-shm") && ReadBytes(entry.path()) == unusable_) {
        ++keptWhole;
      }
    }
    EXPECT_GE(keptWhole, 1) << "the old file is kept under a name of its own";
  }

  void SetUp() override {
    unusable_ = MakeUnusableStore();
    const std::filesystem::path file = PlaceUnusableStore("undisturbed");
    StoreFaults counter;
    if (!GetParam().hardLinks) counter.RefuseHardLinks();
    auto store = PreferenceStore::Open(file);
    steps_ = counter.steps();
    carriedOver_ = TakeSnapshot(*store);
    ASSERT_EQ(carriedOver_["LicenseAccept"], "int 1");
    ASSERT_EQ(carriedOver_["saved_level"], "int 3");
    ASSERT_GT(steps_, 5);
  }

  ScratchDir dir_;
  std::string unusable_;
  int steps_ = 0;
  Snapshot carriedOver_;  // what the undisturbed replacement carries over
  LogCapture quiet_;
};

TEST_P(StoreReplacementTest, AKillAtAnyStepLosesNoValueAndTheNextStartFinishesTheJob) {
  for (int step = 0; step < steps_; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps_));
    const std::filesystem::path file = PlaceUnusableStore("kill " + std::to_string(step));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StoreFaults faults;
      if (!GetParam().hardLinks) faults.RefuseHardLinks();
      faults.Inject(step, StoreFaults::Then::Exit);
      PreferenceStore::Open(file);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == StoreFaults::kKilledAtStep)
        << "status " << status;

    auto store = OpenOnThisFileSystem(file);
    ExpectReplaced(file, *store, carriedOver_);
  }
}

TEST_P(StoreReplacementTest, ADiskFullFromAnyStepOnKeepsTheValuesInMemoryUntilThereIsRoom) {
  for (int step = 0; step < steps_; ++step) {
    SCOPED_TRACE("the disk is full from step " + std::to_string(step) + " of " +
                 std::to_string(steps_));
    const std::filesystem::path file = PlaceUnusableStore("full " + std::to_string(step));
    StoreFaults faults;
    if (!GetParam().hardLinks) faults.RefuseHardLinks();
    faults.Inject(step, StoreFaults::Then::Fail);
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(SameValues(TakeSnapshot(*store), carriedOver_));
    // Only the last step, the folder's sync, may fail once the fresh store is in place.
    if (store->problem()) {
      EXPECT_EQ(store->problem().kind, StoreProblemKind::DiskFull);
    }
    store->SetInt("played meanwhile", 4);

    faults.Clear();
    EXPECT_TRUE(store->Retry()) << store->problem().reason;
    store.reset();
    store = PreferenceStore::Open(file);
    Snapshot expected = carriedOver_;
    expected["played meanwhile"] = "int 4";
    ExpectReplaced(file, *store, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreReplacementTest,
    ::testing::Values(UnusableStore{"NewerFormat", false, true},
                      UnusableStore{"DamagedPage", true, true},
                      UnusableStore{"NewerFormatWithoutHardLinks", false, false},
                      UnusableStore{"DamagedPageWithoutHardLinks", true, false}),
    [](const ::testing::TestParamInfo<UnusableStore>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
