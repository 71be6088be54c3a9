#include "engine/platform/store_replacement.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/damaged_store.h"
#include "engine/platform/file_steps.h"
#include "engine/platform/folder_lock.h"

namespace engine {
namespace {

// How long a copy of the game waits for another one that is replacing the same store; doing it
// takes milliseconds.
constexpr std::chrono::milliseconds kReplacementLockPatience{2000};

std::filesystem::path FreshStoreWhileBuilt(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + ".replacement-partial");
}
std::filesystem::path CompleteFreshStore(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + ".replacement");
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The fresh store while it is built, and the rollback journal SQLite keeps for it meanwhile.
bool RemoveUnfinishedFreshStore(const std::filesystem::path& file, StoreProblem& problem) {
  const std::filesystem::path partial = FreshStoreWhileBuilt(file);
  for (const std::filesystem::path& path :
       {partial, std::filesystem::path(partial.string() + "-journal")}) {
    if (const int failure = FileSteps::Remove(path)) {
      problem = ProblemFromErrno(failure, fmt::format("cannot remove {}", path.string()));
      return false;
    }
  }
  return true;
}

// Puts the complete fresh store in the place of `file`, which first gets a second name that
// keeps it. `keptAs`: that name, when this call gave it.
bool SwapIn(const std::filesystem::path& file, std::optional<std::filesystem::path>& keptAs,
            StoreProblem& problem) {
  // A file with a second name is kept already, by an earlier swap that was interrupted.
  if (struct stat info{}; lstat(file.c_str(), &info) == 0 && info.st_nlink < 2) {
    keptAs = KeepDamagedStoreAside(file, problem);
    if (!keptAs) return false;
  }
  // Left beside the fresh store, the old file's log would be read into it.
  for (const std::filesystem::path& companion : CompanionsOf(file)) {
    if (const int failure = FileSteps::Remove(companion)) {
      problem = ProblemFromErrno(failure, fmt::format("cannot remove {}", companion.string()));
      return false;
    }
  }
  if (const int failure = FileSteps::RenameOver(CompleteFreshStore(file), file)) {
    problem = ProblemFromErrno(
        failure,
        fmt::format("cannot rename {} to {}", CompleteFreshStore(file).string(), file.string()));
    return false;
  }
  // Every process sees the new names now; only a power cut before this sync could undo them.
  if (const int failure = FileSteps::Sync(FolderOf(file))) {
    Log::Warning("Preferences: cannot sync the folder of {}: {}", file.string(),
                 ProblemFromErrno(failure, "sync").reason);
  }
  return true;
}

// FinishInterruptedReplacement with the folder's lock held.
bool FinishWhileLocked(const std::filesystem::path& file, StoreProblem& problem) {
  if (Exists(CompleteFreshStore(file))) {
    std::optional<std::filesystem::path> keptAs;
    if (!SwapIn(file, keptAs, problem)) return false;
    Log::Warning(
        "Preferences: finished putting the fresh store {} in the place of {}{}, which an "
        "earlier run had left half done",
        CompleteFreshStore(file).string(), file.string(),
        keptAs ? fmt::format(" (the old one is kept as {})", keptAs->string()) : "");
    return true;
  }
  if (Exists(FreshStoreWhileBuilt(file))) {
    // Its rows are still in the file it was to replace.
    if (!RemoveUnfinishedFreshStore(file, problem)) return false;
    Log::Warning("Preferences: removed {}, an unfinished fresh store an earlier run left",
                 FreshStoreWhileBuilt(file).string());
  }
  return true;
}

StoreProblem LockProblem(const FolderLock& lock, const std::filesystem::path& file) {
  if (lock.error() == EWOULDBLOCK) {
    return {StoreProblemKind::Busy,
            fmt::format("another copy of the game is replacing {}", file.string())};
  }
  return ProblemFromErrno(lock.error(), fmt::format("cannot lock the folder of {}", file.string()));
}

}  // namespace

PreferenceValues ReadStoreAsItIs(const std::filesystem::path& file) {
  const std::filesystem::path fresh = CompleteFreshStore(file);
  const std::filesystem::path& best = Exists(fresh) ? fresh : file;
  return PreferenceFile::ValuesOf(SalvagePreferenceRows(best), best);
}

bool FinishInterruptedReplacement(const std::filesystem::path& file, StoreProblem& problem) {
  if (!Exists(CompleteFreshStore(file)) && !Exists(FreshStoreWhileBuilt(file))) return true;
  const FolderLock lock(FolderOf(file), kReplacementLockPatience);
  if (!lock.held()) {
    problem = LockProblem(lock, file);
    return false;
  }
  return FinishWhileLocked(file, problem);
}

PreferenceFile::Opened ReplaceUnusableStore(const std::filesystem::path& file, bool waitForLock) {
  PreferenceFile::Opened failed;
  const FolderLock lock(FolderOf(file),
                        waitForLock ? kReplacementLockPatience : std::chrono::milliseconds(0));
  if (!lock.held()) {
    failed.problem = LockProblem(lock, file);
    return failed;
  }
  // Another copy of the game may have replaced it while this one waited for the lock.
  if (!FinishWhileLocked(file, failed.problem)) return failed;
  PreferenceFile::Opened onDisk = PreferenceFile::OpenForWriting(file, waitForLock);
  if (onDisk.opening != PreferenceFile::Opening::Damaged) return onDisk;

  const std::vector<SalvagedRow> rows = SalvagePreferenceRows(file);
  const std::filesystem::path partial = FreshStoreWhileBuilt(file);
  if (!RemoveUnfinishedFreshStore(file, failed.problem)) return failed;
  const std::optional<std::size_t> restored = PreferenceFile::Build(partial, rows, failed.problem);
  if (!restored) {
    StoreProblem ignored;
    RemoveUnfinishedFreshStore(file, ignored);
    return failed;
  }
  // Durable before its name says it is complete.
  const char* step = "sync";
  int failure = FileSteps::Sync(partial);
  if (failure == 0) {
    step = "rename";
    failure = FileSteps::RenameOver(partial, CompleteFreshStore(file));
  }
  if (failure == 0) {
    step = "sync the folder of";
    failure = FileSteps::Sync(FolderOf(file));
  }
  if (failure != 0) {
    failed.problem = ProblemFromErrno(failure, fmt::format("cannot {} {}", step, partial.string()));
    return failed;
  }
  std::optional<std::filesystem::path> keptAs;
  // A fresh store complete but not in place yet is put there by the next try, or the next start.
  if (!SwapIn(file, keptAs, failed.problem)) return failed;
  Log::Error(
      "Preferences: {} was damaged ({}); kept it as {} and started a fresh store with the {} "
      "value(s) that could still be read from it",
      file.string(), onDisk.damage, keptAs ? keptAs->string() : "its other name", *restored);
  return PreferenceFile::OpenForWriting(file, waitForLock);
}

}  // namespace engine
