// Another program using the store's file at start: a lock is waited for, and two copies of the
// game started together both open it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/preference_store.h"
#include "raw_database.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
namespace {

class StoreFaultsAtStart : public ::testing::Test {
 protected:
  // A store holding what a player who got to level 3 has.
  void WriteProgress() {
    auto store = PreferenceStore::Open(file_);
    ASSERT_TRUE(store->SetInt("LicenseAccept", 1));
    ASSERT_TRUE(store->SetInt("saved_level", 3));
  }

  ScratchDir dir_;
  std::filesystem::path folder_ = dir_.path() / "flockguard";
  std::filesystem::path file_ = folder_ / "prefs.sqlite3";
};

// Another program holding the store's write lock, as `sqlite3 FILE 'BEGIN EXCLUSIVE; ...'` does.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& file) : db_(file) {
    // What the holder writes is its own; the lock is what counts.
    db_.Exec("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS other(x);");
    db_.Exec("BEGIN EXCLUSIVE; INSERT INTO other VALUES(1);");
  }
  ~LockHolder() {
    if (releaser_.joinable()) releaser_.join();
  }
  void Release() { db_.Exec("COMMIT;"); }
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

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(StoreFaultsAtStart, ALockShorterThanTheBusyTimeoutIsWaitedFor) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "a store of earlier runs: its first write waits"
                          : "a first start: the set-up waits");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (existing) WriteProgress();
    LockHolder other(file_);
    other.ReleaseAfter(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    auto store = PreferenceStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->SetInt("saved_level", 4));
    std::printf("open and first write under a 0.2 s lock (%s): %.3f s\n",
                existing ? "existing store" : "first start", SecondsSince(start));
  }
}

TEST_F(StoreFaultsAtStart, TwoStoresOpenedAtOnceBothStartAndBothWrite) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Every other round starts from an existing store.
    std::filesystem::remove_all(folder_);
    if (round % 2 == 1) WriteProgress();
    std::unique_ptr<PreferenceStore> first, second;
    std::thread other([&] { second = PreferenceStore::Open(file_); });
    first = PreferenceStore::Open(file_);
    other.join();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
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
