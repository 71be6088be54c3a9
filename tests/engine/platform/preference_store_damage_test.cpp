/*
 * Damages preference store files on purpose and checks that Open still gives a working store. The
 * tests write a sound store, close it, change the file's bytes and open it again; the damaged file
 * should then lie beside the new one, under a name starting with "prefs.sqlite3.damaged-", with
 * its bytes unchanged. Rows that can still be read are carried over. A store is closed before its
 * file is read as bytes or opened through RawDatabase, so that the checks see the finished file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/preference_store.h"
#include "raw_database.h"
#include "store_bytes.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
namespace {

// One way to break a store and what is expected of it. With someRowsReadable false the new store
// must come out empty; with true it must hold some rows, though not all.
struct DamageCase {
  const char* name;
  std::function<std::string(const std::string&)> damage;  // the file's bytes before, after
  bool someRowsReadable;
  bool withCompanions = false;  // a -wal and a -shm lie beside the file
};

class PreferenceStoreDamageTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  // Rows with texts long enough to fill many pages, so one bad page loses only some of them.
  void WriteManyRows() {
    // The store is local, so it is closed when this returns and the test can read the complete
    // file.
    auto store = PreferenceStore::Open(file_);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 400; ++i) {
      const std::string key = "key " + std::to_string(1000 + i);
      const std::string value = "value " + std::to_string(i) + std::string(200, 'a' + i % 26);
      ASSERT_TRUE(store->SetString(key, value));
      // Remembers what was written, so that recovered rows can be compared with it later.
      written_[key] = value;
    }
  }

  std::vector<std::filesystem::path> MovedAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.sqlite3.damaged-")) found.push_back(entry.path());
    }
    // Directory order is not fixed. After sorting, the main file comes first, as its name is a
    // prefix of the other two, then -shm, then -wal.
    std::sort(found.begin(), found.end());
    return found;
  }

  ScratchDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
  std::map<std::string, std::string> written_;
};

TEST_P(PreferenceStoreDamageTest, DamagedFileIsMovedAsideAndReadableRowsGoIntoAFreshStore) {
  const DamageCase& c = GetParam();
  WriteManyRows();
  const std::string damaged = c.damage(ReadBytes(file_));
  WriteBytes(file_, damaged);
  const std::string wal = Garbage(3 * kPageSize, 7);
  if (c.withCompanions) {
    WriteBytes(dir_.path() / "prefs.sqlite3-wal", wal);
    WriteBytes(dir_.path() / "prefs.sqlite3-shm", Garbage(32768, 8));
  }

  LogCapture captured;
  auto store = PreferenceStore::Open(file_);
  ASSERT_NE(store, nullptr);

  const std::vector<std::filesystem::path> moved = MovedAside();
  // The companions must move along with the main file: left in place, an old -wal would lie beside
  // the fresh store under the name SQLite looks for.
  ASSERT_EQ(moved.size(), c.withCompanions ? 3u : 1u);
  const std::filesystem::path& kept = moved.front();
  EXPECT_EQ(ReadBytes(kept), damaged);
  // The main file's name ends in Z; the companions add their suffix after it.
  EXPECT_TRUE(kept.filename().string().ends_with("Z")) << kept;
  if (c.withCompanions) {
    EXPECT_EQ(moved[1], kept.string() + "-shm");
    EXPECT_EQ(moved[2], kept.string() + "-wal");
    EXPECT_EQ(ReadBytes(moved[2]), wal);
  }

  int entriesNamingBoth = 0;
  for (const LogEntry& entry : captured.entries()) {
    if (entry.message.find(file_.string()) != std::string::npos &&
        entry.message.find(kept.string()) != std::string::npos) {
      ++entriesNamingBoth;
    }
  }
  // Exactly one log entry must name both the old path and the new one, so a reader of the log can
  // find the kept file.
  EXPECT_EQ(entriesNamingBoth, 1);

  const std::vector<std::string> keys = store->Keys();
  for (const std::string& key : keys) {
    // Has to come before the lookup below, because operator[] would add an empty entry for an
    // unknown key. Recovery may lose rows but must not make up keys or change values.
    ASSERT_TRUE(written_.contains(key)) << key;
    EXPECT_EQ(store->GetString(key), written_[key]) << key;
  }
  if (c.someRowsReadable) {
    EXPECT_FALSE(keys.empty());
  } else {
    EXPECT_TRUE(keys.empty());
  }
  // Each kind of damage costs at least one row, so a full set would mean the damage had missed.
  EXPECT_LT(keys.size(), written_.size());

  // The fresh store works and keeps what it recovered.
  EXPECT_TRUE(store->SetInt("after", 1));
  // Closes the store, so the integrity check and the second Open work on what was really saved.
  store.reset();
  EXPECT_EQ(RawDatabase(file_).QueryText("PRAGMA quick_check;"), "ok");
  store = PreferenceStore::Open(file_);
  ASSERT_NE(store, nullptr);
  // The recovered rows plus the "after" key written above.
  EXPECT_EQ(store->Keys().size(), keys.size() + 1);
  EXPECT_EQ(MovedAside().size(), moved.size()) << "a sound store is not moved";
}

INSTANTIATE_TEST_SUITE_P(
    DamageKinds, PreferenceStoreDamageTest,
    ::testing::Values(DamageCase{"GarbageBytes",
                                 [](const std::string& b) { return Garbage(b.size(), 1); }, false},
                      DamageCase{"GarbageBytesWithLogAndIndex",
                                 [](const std::string& b) { return Garbage(b.size(), 2); }, false,
                                 true},
                      // The interior pages of the table's tree come last in the file, so
                      // its first half holds no way down to any row.
                      DamageCase{"TruncatedToHalf",
                                 [](const std::string& b) { return b.substr(0, b.size() / 2); },
                                 false},
                      DamageCase{"ZeroedHeaderPage",
                                 [](std::string b) {
                                   // Just the first page is cleared; the rows behind it stay in
                                   // the file but are expected to be lost, as SQLite needs the
                                   // header to read the database.
                                   std::fill_n(b.begin(), kPageSize, '\0');
                                   return b;
                                 },
                                 false},
                      DamageCase{"CorruptedPageInTheMiddle",
                                 [](std::string b) {
                                   // Counts in whole pages, so the noise covers exactly one: with
                                   // 25 pages, 25 / 2 gives 12, and the page starting at 12 *
                                   // kPageSize is overwritten. The file keeps its length.
                                   const std::size_t middle = b.size() / kPageSize / 2 * kPageSize;
                                   const std::string noise = Garbage(kPageSize, 3);
                                   std::copy(noise.begin(), noise.end(), b.begin() + middle);
                                   return b;
                                 },
                                 true}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

TEST(PreferenceStoreDamage, StoresDamagedWithinOneSecondAreEachKeptUnderTheirOwnName) {
  ScratchDir dir;
  const std::filesystem::path file = dir.path() / "prefs.sqlite3";
  std::vector<std::string> damaged;
  for (unsigned seed = 10; seed < 13; ++seed) {
    damaged.push_back(Garbage(2 * kPageSize, seed));
    // Overwrites the fresh store the previous pass left at this path. The pointer from Open lives
    // only until the end of its statement, so that store is already closed.
    WriteBytes(file, damaged.back());
    ASSERT_NE(PreferenceStore::Open(file), nullptr);
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-"))
      kept.push_back(ReadBytes(entry.path()));
  }
  // Neither the directory order nor the order of the kept names is relied on; sorting both lists
  // compares just the contents. A reused name would lose one of the three.
  std::sort(kept.begin(), kept.end());
  std::sort(damaged.begin(), damaged.end());
  EXPECT_EQ(kept, damaged);
}

// A thousand damaged stores of the four kinds a device produces: flipped bits, a cut-off file,
// pages of zeros, and a text file where the store should be. Every one opens, the store works
// afterwards, and whatever SQLite finds damaged is kept aside byte for byte.
TEST(PreferenceStoreDamage, AThousandDamagedStoresAllOpenAndKeepTheDamagedFileAside) {
  ScratchDir dir;
  const std::filesystem::path original = dir.path() / "original.sqlite3";
  {
    auto store = PreferenceStore::Open(original);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 200; ++i)
      ASSERT_TRUE(store->SetString("key " + std::to_string(i), std::string(100, 'a' + i % 26)));
  }
  const std::string sound = ReadBytes(original);
  // A fixed seed gives the same sequence on each run, so a case number in a failure message can be
  // reproduced.
  std::mt19937 random(2026);
  LogCapture quiet;
  int movedAside = 0;
  for (int i = 0; i < 1000; ++i) {
    std::string bytes = sound;
    switch (i % 4) {
      case 0:
        // Between 1 and 64 passes run, each flipping one bit.
        for (int flip = 0; flip < 1 + static_cast<int>(random() % 64); ++flip)
          bytes[random() % bytes.size()] ^= static_cast<char>(1u << (random() % 8));
        break;
      case 1:
        // The new length is below the old one, so at least one byte is cut off.
        bytes.resize(random() % bytes.size());
        break;
      case 2:
        for (int page = 0; page < 1 + static_cast<int>(random() % 3); ++page) {
          // A random page number times the page size keeps the zeros on page borders. Up to three
          // passes run, and they may hit the same page.
          const std::size_t start = random() % (bytes.size() / kPageSize) * kPageSize;
          std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), kPageSize, '\0');
        }
        break;
      default:
        bytes = "saved_level=3\nLicenseAccept=1\n";
    }
    // A folder per case keeps the files moved aside in one case out of the search in the next.
    const std::filesystem::path folder = dir.path() / std::to_string(i);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite3";
    WriteBytes(file, bytes);

    auto store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr) << "case " << i;
    ASSERT_TRUE(store->SetInt("started", 1)) << "case " << i;
    EXPECT_EQ(store->GetInt("started", 0), 1) << "case " << i;
    store.reset();
    EXPECT_EQ(RawDatabase(file).QueryText("PRAGMA quick_check;"), "ok") << "case " << i;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      // Skips the companions, since the bytes written above are those of the main file alone.
      if (!name.starts_with("prefs.sqlite3.damaged-") || name.ends_with("-wal") ||
          name.ends_with("-shm"))
        continue;
      EXPECT_EQ(ReadBytes(entry.path()), bytes) << "case " << i << " kept other bytes";
      ++movedAside;
    }
    // A text file, a cut-off file and a zeroed page are always damage SQLite sees; a flipped bit
    // may land where nothing reads it.
    if (i % 4 != 0) {
      EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite3") && movedAside > 0)
          << "case " << i;
    }
    std::filesystem::remove_all(folder);
  }
  // Three of the four kinds must always be noticed, 250 cases each, which makes 750. Flipped bits
  // that SQLite notices come on top.
  EXPECT_GE(movedAside, 750);
  std::printf("%d of 1000 damaged stores were moved aside\n", movedAside);
}

}  // namespace
}  // namespace engine
