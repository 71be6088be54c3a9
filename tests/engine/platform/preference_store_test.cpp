/*
 * Drives a store of typed settings, kept in a SQLite file, through its public calls and judges it
 * by what a later opening of the same file gives back. The usual path is to open, write, close and
 * open again, so that the second reading comes from the file and not from memory. Between those
 * steps a test may edit the closed file with raw SQL, make writes fail, or put something else
 * where the file or its folder belongs. Log captures are set up before the call whose messages are
 * checked, and the store is closed before the file is examined directly.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "raw_database.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/store_faults.h"

namespace engine {
namespace {

// The file lies two folders deep and the fixture creates neither, so the first Open of a test has
// to make them. `file_` is built from `dir_` and must stay below it.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> OpenStore() { return PreferenceStore::Open(file_); }

  ScratchDir dir_;
  std::filesystem::path file_ = dir_.path() / "nested" / "folder" / "prefs.sqlite3";
};

// No case below writes any of these three values, so a getter that returns one has found nothing
// of its kind.
constexpr std::int64_t kIntFallback = -77;
constexpr float kFloatFallback = -7.5f;
constexpr const char* kTextFallback = "fallback";

// What each getter must give for a key after `write` ran on it; nullopt means the fallback.
struct KindCase {
  // The key also names the case in failure messages. It differs in every row, so all cases can
  // live side by side in one store.
  const char* key;
  std::function<void(PreferenceStore&, const std::string&)> write;
  // At most one of the three is set, because a key holds one kind at a time. All three empty means
  // that the key must not exist.
  std::optional<std::int64_t> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asText;
};

// For the row "digits as text", GetInt must give -77 and GetFloat -7.5, while GetString gives "42"
// and HasKey is true: text that looks like a number is not converted.
void ExpectHolds(const PreferenceStore& store, const KindCase& c) {
  SCOPED_TRACE(c.key);
  EXPECT_EQ(store.GetInt(c.key, kIntFallback), c.asInt.value_or(kIntFallback));
  // Compared as bits because == would accept -0.0 for 0.0.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(c.key, kFloatFallback)),
            std::bit_cast<std::uint32_t>(c.asFloat.value_or(kFloatFallback)));
  EXPECT_EQ(store.GetString(c.key, kTextFallback), c.asText.value_or(kTextFallback));
  EXPECT_EQ(store.HasKey(c.key), c.asInt || c.asFloat || c.asText);
}

TEST_F(PreferenceStoreTest, EachKindReadsBackOnlyAsItselfBeforeAndAfterReopening) {
  using Store = PreferenceStore;
  using Key = const std::string&;
  // After the key and the write come the expected int, float and text, with {} for "not this
  // kind". "empty text" expects "" and not {}: an empty text is a value, and its key exists, even
  // when written from a view whose data pointer is null.
  const std::vector<KindCase> cases = {
      {"missing", [](Store&, Key) {}, {}, {}, {}},
      {"int", [](Store& s, Key k) { EXPECT_TRUE(s.SetInt(k, 42)); }, 42, {}, {}},
      {"int extremes",
       [](Store& s, Key k) { EXPECT_TRUE(s.SetInt(k, std::numeric_limits<std::int64_t>::min())); },
       std::numeric_limits<std::int64_t>::min(),
       {},
       {}},
      {"float", [](Store& s, Key k) { EXPECT_TRUE(s.SetFloat(k, 2.5f)); }, {}, 2.5f, {}},
      {"digits as text", [](Store& s, Key k) { EXPECT_TRUE(s.SetString(k, "42")); }, {}, {}, "42"},
      {"empty text",
       [](Store& s, Key k) { EXPECT_TRUE(s.SetString(k, std::string_view{})); },
       {},
       {},
       ""},
      {"int replaced by text",
       [](Store& s, Key k) {
         // Two writes to one key: the second decides the kind as well as the value, and the getter
         // of the first kind must fall back again.
         EXPECT_TRUE(s.SetInt(k, 7));
         EXPECT_TRUE(s.SetString(k, "seven"));
       },
       {},
       {},
       "seven"},
      {"text replaced by float",
       [](Store& s, Key k) {
         EXPECT_TRUE(s.SetString(k, "seven"));
         EXPECT_TRUE(s.SetFloat(k, 7.0f));
       },
       {},
       7.0f,
       {}},
      {"float replaced by int",
       [](Store& s, Key k) {
         EXPECT_TRUE(s.SetFloat(k, 7.0f));
         EXPECT_TRUE(s.SetInt(k, 7));
       },
       7,
       {},
       {}},
      {"int replaced by int",
       [](Store& s, Key k) {
         EXPECT_TRUE(s.SetInt(k, 1));
         EXPECT_TRUE(s.SetInt(k, -2));
       },
       -2,
       {},
       {}},
      {"deleted",
       [](Store& s, Key k) {
         // The key is written first so that the deletion has something to remove; "missing" covers
         // a key that was never there.
         EXPECT_TRUE(s.SetFloat(k, 1.0f));
         EXPECT_TRUE(s.DeleteKey(k));
       },
       {},
       {},
       {}},
  };

  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  for (const KindCase& c : cases) {
    // Checked right after its own write, while the store that made it is still open.
    c.write(*store, c.key);
    ExpectHolds(*store, c);
  }
  // Closed before the next Open, so the second pass depends on the file alone. That pass runs
  // after all the writes and would also notice a case that disturbed another one.
  store.reset();

  store = OpenStore();
  ASSERT_NE(store, nullptr);
  for (const KindCase& c : cases)
    ExpectHolds(*store, c);
}

TEST_F(PreferenceStoreTest, ReopeningRestoresEveryValueExactly) {
  // Values that a detour through text or a comparison by value could spoil unnoticed: the sign of
  // zero, the bits of a NaN, the smallest denormal, and 0.1f, which has no exact binary form.
  const std::vector<float> floats = {
      -0.0f,
      std::bit_cast<float>(0x7fc01234u),  // a NaN with a payload
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::max(),
      0.1f,
  };
  // The largest value would not survive a detour through a double, which has 53 bits of precision:
  // 9223372036854775807 would become 9223372036854775808.
  const std::vector<std::int64_t> ints = {std::numeric_limits<std::int64_t>::max(), 0, -1};
  // The SQL fragments must come back as plain text. The length 10 is needed for the nul case (3 +
  // 1 + 6 bytes), since a string built from the bare literal would stop after "nul".
  const std::vector<std::string> texts = {
      "",
      "Sch\u00e4fchen \U0001F411 \u7f8a",
      "it's a \"quote\"; DROP TABLE preferences; --",
      std::string("nul\0inside", 10),
      std::string(100000, 'w'),  // spans many pages
  };
  // "Z" and "a" tell the orders apart: by bytes "Z" comes first, while an order that ignores case
  // would put it last.
  const std::vector<std::string> oddKeys = {
      "", "\u97f3\u91cf", "o'neil", "say \"hi\"", "k'); DROP TABLE preferences; --", "Z", "a"};

  std::vector<std::string> expectedKeys;
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      expectedKeys.push_back("float " + std::to_string(i));
      ASSERT_TRUE(store->SetFloat(expectedKeys.back(), floats[i]));
    }
    for (std::size_t i = 0; i < ints.size(); ++i) {
      expectedKeys.push_back("int " + std::to_string(i));
      ASSERT_TRUE(store->SetInt(expectedKeys.back(), ints[i]));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      expectedKeys.push_back("text " + std::to_string(i));
      ASSERT_TRUE(store->SetString(expectedKeys.back(), texts[i]));
    }
    for (const std::string& key : oddKeys) {
      expectedKeys.push_back(key);
      // The empty key goes in as a view without data, as a defaulted argument would be.
      ASSERT_TRUE(store->SetString(key.empty() ? std::string_view{} : key, "value of " + key));
    }
  }

  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Bits again, and here they are essential: a NaN is not equal to itself, so EXPECT_EQ on the
    // floats would fail for a value restored perfectly. The fallback 1.0f is not in the list, so a
    // lost key shows.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("float " + std::to_string(i), 1.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << i;
  }
  for (std::size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(store->GetInt("int " + std::to_string(i), 12345), ints[i]) << "int " << i;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(store->GetString("text " + std::to_string(i), "?"), texts[i]) << "text " << i;
  }
  for (const std::string& key : oddKeys) {
    EXPECT_EQ(store->GetString(key, "?"), "value of " + key) << key;
  }
  // std::string compares by unsigned bytes, so the empty key sorts first and the non-ASCII one
  // last. Keys() must return exactly this order, with all 22 keys and no others.
  std::sort(expectedKeys.begin(), expectedKeys.end());
  EXPECT_EQ(store->Keys(), expectedKeys);
}

TEST_F(PreferenceStoreTest, DeletingOneKeyOrAllLastsAcrossReopening) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("keep", 1));
    ASSERT_TRUE(store->SetString("drop", "x"));
    EXPECT_TRUE(store->DeleteKey("drop"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store->DeleteKey("never there"));
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"keep"});
  }
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"keep"});
    EXPECT_EQ(store->GetInt("keep"), 1);
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasKey("keep"));
    // The store goes on working after being emptied.
    ASSERT_TRUE(store->SetFloat("after", 0.5f));
  }
  // A third opening shows that DeleteAll reached the file, as "keep" does not come back, and that
  // the write made after it did too.
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"after"});
}

// Lowers this process's file size limit so that no file can grow past `bytes`, as on a full disk.
class FileSizeLimit {
 public:
  // The limit binds every file the process writes, not just the store, so keep the object's scope
  // short.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Crossing the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets the
    // write fail with an error instead, so it has to be set before the limit drops.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = previous_;
    // The hard limit stays as it was: a process without privileges may raise its soft limit back
    // up to the hard one, but could not raise a lowered hard limit again.
    lowered.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  ~FileSizeLimit() {
    // The reverse of the constructor's order, so the signal regains its old effect only after the
    // low limit is gone.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the limit and the handler a second time, perhaps in the middle of another
  // object's scope.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

// A write the file cannot take, on a full disk or past the process's file size limit: the game
// reads what it wrote, the log names the key and the reason, and the next write that can be made
// takes it along.
TEST_F(PreferenceStoreTest, AWriteTheFileCannotTakeIsHeldInMemoryAndGoesWithTheNextOne) {
  struct Case {
    const char* reason;
    // A shared_ptr<void> can hold either kind of fault and still runs the right destructor,
    // because it remembers how the object was made. Letting go of it ends the fault.
    std::function<std::shared_ptr<void>(std::uintmax_t logSize)> fault;
  };
  const Case cases[] = {
      {"the disk is full",
       [](std::uintmax_t) {
         auto disk = std::make_shared<StoreFaults>();
         disk->Inject(0, StoreFaults::Then::Fail, ENOSPC);
         return disk;
       }},
      // SQLite gives no errno for this one.
      {"disk I/O error",
       [](std::uintmax_t logSize) { return std::make_shared<FileSizeLimit>(logSize); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::filesystem::remove_all(file_.parent_path());
    auto store = OpenStore();
    ASSERT_TRUE(store->SetString("name", "old"));
    // Stored as an int here and overwritten with text under the fault, so a held change must
    // replace the kind as well as the value.
    ASSERT_TRUE(store->SetInt("count", 3));

    // SQLite's write-ahead log, which takes new writes while the store is open. += extends the
    // file name, where / would add a path component.
    std::filesystem::path log = file_;
    log += "-wal";
    ASSERT_TRUE(std::filesystem::exists(log));
    // 65536 bytes span many pages, so the write needs far more room in the log than a small value
    // would.
    const std::string big(64 * 1024, 'x');
    {
      // The size limit is the log's present size, so the log cannot grow by a single byte. The
      // fault ends with this block.
      const std::shared_ptr<void> fault = c.fault(std::filesystem::file_size(log));
      LogCapture captured;
      EXPECT_FALSE(store->SetString("name", big));
      EXPECT_FALSE(store->SetString("count", big));
      EXPECT_TRUE(captured.Contains(LogLevel::Error, "'name'"));
      EXPECT_TRUE(captured.Contains(LogLevel::Error, "'count'"));
      EXPECT_TRUE(captured.Contains(LogLevel::Error, c.reason));
      EXPECT_EQ(store->GetString("name"), big);
      EXPECT_EQ(store->GetString("count"), big);
      EXPECT_TRUE(store->HasUnsavedChanges());
      // Held values replace the ones on file, so both keys are listed once, in order.
      EXPECT_EQ(store->Keys(), (std::vector<std::string>{"count", "name"}));
    }
    // Once there is room again the next write takes the held ones along.
    EXPECT_TRUE(store->SetInt("later", 4));
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_FALSE(store->problem());
    store.reset();

    store = OpenStore();
    EXPECT_EQ(store->GetString("name"), big);
    EXPECT_EQ(store->GetString("count"), big);
    EXPECT_EQ(store->GetInt("later"), 4);
    // Closed first, so that the check looks at a file the store has finished with. SQLite's
    // quick_check answers "ok" when it finds no structural damage, here after writes that were cut
    // short.
    store.reset();
    EXPECT_EQ(RawDatabase(file_).QueryText("PRAGMA quick_check;"), "ok");
  }
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeIsNamedAndTheValuesWaitForIt) {
  // A plain file in the middle of the path stops the folder from being made even for root, whom
  // permissions would not hold back.
  const std::filesystem::path blocker = dir_.path() / "blocker";
  std::ofstream(blocker) << "a file where a folder should be";
  const std::filesystem::path file = blocker / "sub" / "prefs.sqlite3";
  LogCapture captured;
  auto store = PreferenceStore::Open(file);
  EXPECT_EQ(store->problem().kind, StoreProblemKind::CannotOpen);
  EXPECT_TRUE(captured.Contains(LogLevel::Error, "blocker"));
  EXPECT_FALSE(store->SetInt("LicenseAccept", 1));
  EXPECT_EQ(store->GetInt("LicenseAccept"), 1);
  EXPECT_FALSE(store->Retry());
  std::ifstream kept(blocker);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}),
            "a file where a folder should be");

  // With the obstacle gone, Retry has to create both missing folders, the file and the held value.
  std::filesystem::remove(blocker);
  EXPECT_TRUE(store->Retry());
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("LicenseAccept"), 1);
}

TEST_F(PreferenceStoreTest, AFileThatIsNoDatabaseIsKeptAsideAndAFreshStoreOpens) {
  // 4096 times the letter n, so the file lacks the header every SQLite database starts with.
  const std::filesystem::path notes = dir_.path() / "notes.txt";
  const std::string content(4096, 'n');
  std::ofstream(notes, std::ios::binary) << content;

  LogCapture captured;
  auto store = PreferenceStore::Open(notes);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(store->SetInt("fresh", 1));

  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    if (entry.path().filename().string().starts_with("notes.txt.damaged-"))
      kept.push_back(entry.path());
  }
  // An ASSERT, because front() below is undefined on an empty vector.
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept.front(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
  // The log must give the full path of the kept file, not just say that one was kept.
  EXPECT_TRUE(captured.Contains(LogLevel::Error, kept.front().string()));
}

// Files SQLite itself finds sound but this build must not write to: a newer build's store (or a
// flipped bit in the header's format number), and a table whose schema text lost a bit. The game
// must start all the same, with the file kept aside whole and what can be read carried over.
TEST_F(PreferenceStoreTest, AStoreThisBuildCannotWriteIsKeptAsideWholeAndTheGameStarts) {
  struct Case {
    const char* what;
    // SQL run on the closed file before the store opens it again.
    const char* change;
    const char* logged;
    // What saved_level must read afterwards; 0 is the fallback and means that nothing was carried
    // over.
    int carriedOver;
  };
  // A newer format number leaves the rows readable, so the 4 is carried over. With 'kind' renamed
  // to 'kine' in the schema text, a query naming the column fails, no row can be read, and the
  // fallback 0 is expected.
  for (const Case& c : {Case{"newer format", "PRAGMA user_version = 7;", "format 7", 4},
                        Case{"flipped column name",
                             "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = "
                             "replace(sql, 'kind', 'kine') WHERE name = 'preferences';",
                             "no such column: kind", 0}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file_.parent_path());
    {
      auto store = OpenStore();
      ASSERT_NE(store, nullptr);
      ASSERT_TRUE(store->SetInt("saved_level", 4));
    }
    // The temporary is gone at the end of this statement, so the bytes read next are those the
    // store will find.
    RawDatabase(file_).Exec(c.change);
    std::ifstream original(file_, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(original), {});

    LogCapture captured;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("saved_level", 0), c.carriedOver);
    EXPECT_TRUE(captured.Contains(LogLevel::Error, c.logged));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
      const std::string name = entry.path().filename().string();
      // The "-wal" and "-shm" companions SQLite may leave beside a database are not counted as
      // kept stores.
      if (name.starts_with(file_.filename().string() + ".damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm"))
        kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept.front(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "untouched";
    EXPECT_TRUE(store->SetInt("started", 1));
  }
}

TEST_F(PreferenceStoreTest, RowsOfUnknownShapeAreSkippedWithAWarningAndKeptInTheFile) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("good", 1));
  }
  // Raw SQL gets rows into the table that the store's typed setters have no way to write.
  RawDatabase(file_).Exec(
      "INSERT INTO preferences VALUES('odd kind', 9, 'x'), ('float as text', 2, 'text'),"
      "('float out of range', 2, -1);");

  LogCapture captured;
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(captured.Contains(LogLevel::Warning, "'odd kind'"));
  EXPECT_TRUE(captured.Contains(LogLevel::Warning, "'float as text'"));
  EXPECT_TRUE(captured.Contains(LogLevel::Warning, "'float out of range'"));
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"good"});
  // A skipped row behaves like a missing key: the getter gives its fallback.
  EXPECT_EQ(store->GetFloat("float as text", 1.5f), 1.5f);
  store.reset();
  // One good row and the three odd ones: neither loading nor closing removed what the store could
  // not read.
  EXPECT_EQ(RawDatabase(file_).QueryText("SELECT count(*) FROM preferences;"), "4");
}

}  // namespace
}  // namespace engine
