// A store file the game cannot write at start: a folder or file that is read-only, a folder where
// the file should be, a full disk, another program's lock. The store opens all the same with what
// can be read, holds every change in memory without touching the file, and writes them once the
// fault is gone.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/preference_store.h"
#include "raw_database.h"
#include "store_bytes.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/store_faults.h"

namespace engine {
namespace {

// Bare names of the direct entries, without their paths. A set makes two listings compare equal
// even if the directory hands its entries out in another order.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Nothing here creates `folder_`: a test gets it from WriteProgress, makes it itself, or leaves
// that to the store's Open.
class StoreFaultsAtStart : public ::testing::Test {
 protected:
  // A store holding what a player who got to level 3 has.
  void WriteProgress() {
    // The store closes when this helper returns, so a test can then change permissions or inject a
    // fault with no connection left over. A failed ASSERT leaves the helper but not the test that
    // called it.
    auto store = PreferenceStore::Open(file_);
    ASSERT_TRUE(store->SetInt("LicenseAccept", 1));
    ASSERT_TRUE(store->SetInt("saved_level", 3));
  }

  // The fallback 0 differs from both expected values, so a missing key fails here as well as a
  // wrong one.
  void ExpectProgress(const PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("LicenseAccept", 0), 1);
    EXPECT_EQ(store.GetInt("saved_level", 0), 3);
  }

  // Runs `body` in a child process as a user whom file permissions bind: this one, or "nobody"
  // under root (who may write anywhere), owning the scratch folder. The child prints its
  // failures; the parent fails if there were any.
  void AsAnOrdinaryUser(const std::function<void()>& body) {
    // Giving up root with setuid cannot be undone, so it is done in a process that ends
    // afterwards. The parent keeps its rights for the next case, where it must remove files the
    // child may own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        // The iterator yields what is inside the scratch folder but not the folder itself, which
        // is why that one gets its own chown below.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path()))
          (void)!chown(entry.path().c_str(), kNobody, kNobody);
        // The order matters: once setuid has succeeded the process may no longer change owners,
        // groups or its group id, so setuid comes last.
        if (chown(dir_.path().c_str(), kNobody, kNobody) != 0 || setgroups(0, nullptr) != 0 ||
            setgid(kNobody) != 0 || setuid(kNobody) != 0) {
          std::perror("cannot become nobody");
          _exit(2);
        }
      }
      body();
      // _exit runs no destructors and no atexit handlers, so the child's copy of the fixture does
      // nothing on its way out. HasFailure also counts failures recorded before the fork, since
      // the child inherited the test's result.
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // The exit code means something only if the child ended by itself, hence WIFEXITED first; a
    // child killed by a signal counts as a failure too.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks made as an ordinary user failed (above), status " << status;
  }

  // Each path is built from the member above it, so these three must stay in this order.
  ScratchDir dir_;
  std::filesystem::path folder_ = dir_.path() / "flockguard";
  std::filesystem::path file_ = folder_ / "prefs.sqlite3";
  LogCapture log_;
};

TEST_F(StoreFaultsAtStart, AStoreThatCannotBeWrittenIsReadAndLeftAsItIsUntilItCanBe) {
  struct Case {
    const char* what;
    // Picks the path that loses its write permission; the lambdas below capture nothing, so they
    // convert to this plain function pointer.
    std::filesystem::path (*readOnly)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"read-only folder", [](const std::filesystem::path& file) { return file.parent_path(); }},
      {"read-only file", [](const std::filesystem::path& file) { return file; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder_);
    WriteProgress();
    AsAnOrdinaryUser([&] {
      const std::filesystem::path locked = c.readOnly(file_);
      const auto writable = std::filesystem::status(locked).permissions();
      // Taking the owner's bit is enough: the child owns both paths, and the permission check for
      // an owner looks at no other class.
      std::filesystem::permissions(locked, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
      // Contents and names are noted before the store opens, so that a stray "-wal" file beside
      // the store would show up as well as a changed byte.
      const std::string bytes = ReadBytes(file_);
      const std::set<std::string> names = NamesIn(folder_);

      auto store = PreferenceStore::Open(file_);
      ExpectProgress(*store);
      EXPECT_EQ(store->problem().kind, StoreProblemKind::ReadOnly) << store->problem().reason;
      // False says that the value did not reach the file, not that it was refused: the next line
      // reads it back from memory.
      EXPECT_FALSE(store->SetInt("saved_level", 4));
      EXPECT_EQ(store->GetInt("saved_level"), 4) << "the game goes on with what it wrote";
      EXPECT_FALSE(store->Retry());
      EXPECT_EQ(ReadBytes(file_), bytes);
      EXPECT_EQ(NamesIn(folder_), names) << "nothing is made beside it";

      std::filesystem::permissions(locked, writable);
      EXPECT_TRUE(store->Retry()) << store->problem().reason;
      EXPECT_FALSE(store->problem());
      // The right side runs before the old store is destroyed. The 4 read from the new store was
      // therefore written by Retry and not by the old store's closing.
      store = PreferenceStore::Open(file_);
      EXPECT_EQ(store->GetInt("saved_level"), 4);
      EXPECT_EQ(store->GetInt("LicenseAccept"), 1);
    });
  }
}

TEST_F(StoreFaultsAtStart, AFolderWhereTheFileShouldBeIsLeftAloneAndTheValuesWaitForItToGo) {
  // This makes a folder named prefs.sqlite3, along with its parents. The file put inside shows
  // whether the store cleared the folder away to make room for itself.
  std::filesystem::create_directories(file_);
  std::ofstream(file_ / "notes.txt") << "the player's own";

  auto store = PreferenceStore::Open(file_);
  EXPECT_EQ(store->problem().kind, StoreProblemKind::CannotOpen);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "it is a folder, not a file"));
  EXPECT_FALSE(store->SetInt("LicenseAccept", 1));
  EXPECT_EQ(store->GetInt("LicenseAccept"), 1);
  EXPECT_FALSE(store->Retry());
  EXPECT_EQ(ReadBytes(file_ / "notes.txt"), "the player's own");

  // Once the path is free, the same store object must create its file there and write the value it
  // has held since the failed SetInt.
  std::filesystem::remove_all(file_);
  EXPECT_TRUE(store->Retry());
  store = PreferenceStore::Open(file_);
  EXPECT_EQ(store->GetInt("LicenseAccept"), 1);
}

TEST_F(StoreFaultsAtStart, AFullDiskSaysSoAndTheValuesAreWrittenOnceThereIsRoom) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "a store of earlier runs" : "a first start");
    std::filesystem::remove_all(folder_);
    if (existing) WriteProgress();
    log_.Clear();

    StoreFaults disk;
    // Injected before Open, so the opening itself meets the full disk. The fault lasts until
    // Clear.
    disk.Inject(0, StoreFaults::Then::Fail, ENOSPC);
    auto store = PreferenceStore::Open(file_);
    // Reading needs no room: the values of earlier runs must be there even though nothing can be
    // written.
    if (existing) ExpectProgress(*store);
    store->SetInt("saved_level", 5);
    EXPECT_EQ(store->problem().kind, StoreProblemKind::DiskFull);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "the disk is full"));
    // "disk I/O error" is SQLite's own general text for a failed read or write; the log must give
    // the cause a player can act on instead.
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "disk I/O error"));

    disk.Clear();
    EXPECT_TRUE(store->Retry()) << store->problem().reason;
    store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetInt("saved_level"), 5);
  }
}

TEST_F(StoreFaultsAtStart, AStoreClosedWithValuesHeldTriesOnceMoreAndNamesWhatIsLost) {
  for (const bool roomAtClose : {true, false}) {
    SCOPED_TRACE(roomAtClose ? "the disk has room again when the game quits" : "it is still full");
    std::filesystem::remove_all(folder_);
    WriteProgress();
    log_.Clear();
    {
      StoreFaults disk;
      auto store = PreferenceStore::Open(file_);
      // Injected after Open, so opening succeeds and the write is the first thing to fail.
      disk.Inject(0, StoreFaults::Then::Fail);
      EXPECT_FALSE(store->SetInt("saved_level", 5));
      if (roomAtClose) disk.Clear();
      // Closing tries the held value once more while `disk` is still alive. In the second round
      // that try fails too, and the file keeps the 3 from WriteProgress.
      store.reset();
    }
    EXPECT_EQ(PreferenceStore::Open(file_)->GetInt("saved_level"), roomAtClose ? 5 : 3);
    // Comparing with !roomAtClose checks both directions: the loss is logged when it happens, and
    // no loss is claimed when the value was saved.
    EXPECT_EQ(log_.Contains(LogLevel::Error, "('saved_level') never reached"), !roomAtClose);
  }
}

TEST_F(StoreFaultsAtStart, TriesComeAtTheFirstCallAfterAFailureThenOncePerInterval) {
  auto store = PreferenceStore::Open(file_);
  StoreFaults disk;
  disk.Inject(0, StoreFaults::Then::Fail);
  EXPECT_FALSE(store->SetInt("LicenseAccept", 1));
  disk.Clear();
  const auto start = std::chrono::steady_clock::now();
  // The time is passed in, so the test moves through the interval without sleeping.
  store->RetryWhenDue(start);
  EXPECT_FALSE(store->HasUnsavedChanges()) << "the first call after a failure tries at once";

  // The successful try above ended the first wait, so this new failure is again tried at once, at
  // the same `start`; that try fails and begins the interval.
  disk.Inject(0, StoreFaults::Then::Fail);
  EXPECT_FALSE(store->SetInt("saved_level", 2));
  store->RetryWhenDue(start);
  EXPECT_TRUE(store->HasUnsavedChanges());
  // The disk works again before the next call, so a value still unsaved at half the interval
  // proves that no try was made, not that one failed.
  disk.Clear();
  store->RetryWhenDue(start + PreferenceStore::kRetryInterval / 2);
  EXPECT_TRUE(store->HasUnsavedChanges()) << "a failed try waits for the interval";
  // Exactly one interval after the failed try is already due.
  store->RetryWhenDue(start + PreferenceStore::kRetryInterval);
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_FALSE(store->problem());
  store = PreferenceStore::Open(file_);
  EXPECT_EQ(store->GetInt("LicenseAccept"), 1);
  EXPECT_EQ(store->GetInt("saved_level"), 2);
}

// Another program holding the store's write lock, as `sqlite3 FILE 'BEGIN EXCLUSIVE; ...'` does.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& file) : db_(file) {
    // What the holder writes is its own; the lock is what counts.
    db_.Exec("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS other(x);");
    // In WAL mode an exclusive transaction keeps other writers out but lets readers go on, so an
    // existing store can still be read under this lock. The journal mode cannot be switched to WAL
    // inside a transaction, so that is done beforehand.
    db_.Exec("BEGIN EXCLUSIVE; INSERT INTO other VALUES(1);");
  }
  // The thread uses `db_` through `this`, so it must finish before the members go; destroying a
  // thread that is still joinable would also end the program.
  ~LockHolder() {
    if (releaser_.joinable()) releaser_.join();
  }
  void Release() { db_.Exec("COMMIT;"); }
  // Call this once, and not together with Release: assigning over a running thread ends the
  // program, and a second COMMIT has no transaction to end.
  void ReleaseAfter(std::chrono::milliseconds delay) {
    releaser_ = std::thread([this, delay] {
      std::this_thread::sleep_for(delay);
      Release();
    });
  }

 private:
  RawDatabase db_;
  std::thread releaser_;
};

// Used for printed timings; no test fails because of them.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(StoreFaultsAtStart, ALockShorterThanTheBusyTimeoutIsWaitedFor) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "a store of earlier runs: its first write waits"
                          : "a first start: the set-up waits");
    std::filesystem::remove_all(folder_);
    // The holder opens the file before the store does, so the folder has to exist even for a first
    // start.
    std::filesystem::create_directories(folder_);
    if (existing) WriteProgress();
    LockHolder other(file_);
    other.ReleaseAfter(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    auto store = PreferenceStore::Open(file_);
    EXPECT_FALSE(store->problem()) << store->problem().reason;
    EXPECT_TRUE(store->SetInt("saved_level", 4)) << store->problem().reason;
    std::printf("open and first write under a 0.2 s lock (%s): %.3f s\n",
                existing ? "existing store" : "first start", SecondsSince(start));
  }
}

TEST_F(StoreFaultsAtStart, ALockLongerThanTheBusyTimeoutLeavesTheValuesInMemoryUntilItEnds) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "a store of earlier runs" : "a first start");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (existing) WriteProgress();
    // Held for 5 s unless let go before, which the test does once it has seen what it needs.
    LockHolder other(file_);

    auto store = PreferenceStore::Open(file_);
    if (existing) ExpectProgress(*store);
    EXPECT_FALSE(store->SetInt("saved_level", 4));
    EXPECT_EQ(store->problem().kind, StoreProblemKind::Busy) << store->problem().reason;
    // Timed from here, so the printed figure covers the one Retry and not the earlier Open and
    // SetInt.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store->Retry());
    std::printf("a try while another program holds the lock: %.3f s\n", SecondsSince(start));

    other.Release();
    EXPECT_TRUE(store->Retry()) << store->problem().reason;
    store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetInt("saved_level"), 4);
  }
}

TEST_F(StoreFaultsAtStart, TwoStoresOpenedAtOnceBothStartAndBothWrite) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Every other round starts from an existing store.
    std::filesystem::remove_all(folder_);
    // In the even rounds not even the folder exists, so both stores may try to make it at the same
    // moment.
    if (round % 2 == 1) WriteProgress();
    std::unique_ptr<PreferenceStore> first, second;
    // Each thread assigns its own pointer, and the join comes before `second` is read, so no lock
    // is needed.
    std::thread other([&] { second = PreferenceStore::Open(file_); });
    first = PreferenceStore::Open(file_);
    other.join();
    EXPECT_FALSE(first->problem()) << first->problem().reason;
    EXPECT_FALSE(second->problem()) << second->problem().reason;
    // Neither key existed when the two stores opened. Finding both at the end shows that a write
    // by one store does not undo the other's.
    EXPECT_TRUE(first->SetInt("first", 1));
    EXPECT_TRUE(second->SetInt("second", 2));
    first.reset();
    second.reset();
    const auto store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetInt("first"), 1);
    EXPECT_EQ(store->GetInt("second"), 2);
  }
}

}  // namespace
}  // namespace engine
