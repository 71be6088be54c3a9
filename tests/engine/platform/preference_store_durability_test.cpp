#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "engine/platform/preference_store.h"
#include "raw_database.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
namespace {

constexpr std::int32_t kWrites = 4000;
constexpr int kRounds = 8;

std::string KeyOf(std::int32_t index) {
  return fmt::format("k{}", index);
}

// Runs in the child: writes k<i> = i and reports i on `report` only after SetInt returned. When
// done it waits to be killed, so every round ends the same way.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int report) {
  auto store = PreferenceStore::Open(file);
  if (!store) _exit(2);
  for (std::int32_t i = 0; i < kWrites; ++i) {
    if (!store->SetInt(KeyOf(i), i)) _exit(3);
    // Reports are smaller than PIPE_BUF, so each arrives whole.
    while (write(report, &i, sizeof i) < 0) {
      if (errno != EINTR) _exit(4);
    }
  }
  for (;;)
    pause();
}

// Reads one report; false at end of the pipe.
bool ReadReport(int pipe, std::int32_t& index) {
  for (;;) {
    const ssize_t got = read(pipe, &index, sizeof index);
    if (got == static_cast<ssize_t>(sizeof index)) return true;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

TEST(PreferenceStoreDurabilityTest, EveryReturnedWriteSurvivesSigkillAtRandomMoments) {
  ScratchDir dir;
  std::mt19937 random(20240611);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::filesystem::path file = dir.path() / std::to_string(round) / "prefs.sqlite3";
    // The first round kills before any write returned, at worst while the file is being made.
    const std::int32_t killAfter =
        round == 0 ? 0 : std::uniform_int_distribution<std::int32_t>(1, kWrites - 1)(random);
    const auto extraDelay =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(random));

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    std::int32_t lastReturned = -1;
    std::int32_t index = 0;
    while (lastReturned + 1 < killAfter && ReadReport(fds[0], index))
      lastReturned = index;
    const auto until = std::chrono::steady_clock::now() + extraDelay;
    while (std::chrono::steady_clock::now() < until) {
    }
    kill(child, SIGKILL);
    while (ReadReport(fds[0], index))
      lastReturned = index;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;
    ASSERT_GE(lastReturned + 1, killAfter);

    auto store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    std::int32_t firstLost = -1;
    for (std::int32_t i = 0; i <= lastReturned && firstLost < 0; ++i) {
      if (store->GetInt(KeyOf(i), -1) != i) firstLost = i;
    }
    EXPECT_EQ(firstLost, -1) << "of " << lastReturned + 1 << " returned writes";
    // Only the write in flight at the kill may be there unreported.
    const auto keys = store->Keys();
    EXPECT_GE(static_cast<std::int64_t>(keys.size()), lastReturned + 1);
    EXPECT_LE(static_cast<std::int64_t>(keys.size()), lastReturned + 2);
    if (keys.size() == static_cast<std::size_t>(lastReturned + 2)) {
      EXPECT_EQ(store->GetInt(KeyOf(lastReturned + 1), -1), lastReturned + 1);
    }
    store.reset();
    EXPECT_EQ(RawDatabase(file).QueryText("PRAGMA quick_check;"), "ok");
  }
}

}  // namespace
}  // namespace engine
