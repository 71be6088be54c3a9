#pragma once

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/platform/file_steps.h"

namespace engine {

struct StoreFaultState {
  int steps = 0;
  int failFrom = -1;  // none
  bool exit = false;  // else fail
  int error = ENOSPC;
  bool noHardLinks = false;
};

// Faults of the preference store's file steps, made on purpose. Each write, truncation and removal
// SQLite makes, and each file step the store takes itself (FileSteps), counts as one step. From a
// chosen step on, every step fails with an errno, as on a full disk (where removing still works),
// or the process ends right before it, as in a kill (exit code kKilledAtStep). One at a time per
// process; the destructor puts everything back.
class StoreFaults {
 public:
  enum class Then { Fail, Exit };
  static constexpr int kKilledAtStep = 77;

  // Counts the steps and lets every one run.
  StoreFaults() {
    state_ = StoreFaultState{};
    FileSteps::SetHook([](std::string_view step, const std::filesystem::path&) {
      // A file system without hard links refuses them.
      if (state_.noHardLinks && step == "link") return EPERM;
      return NextStep(step == "remove");
    });
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    realWrite_ = vfs->xGetSystemCall(vfs, "write");
    realPwrite64_ = vfs->xGetSystemCall(vfs, "pwrite64");
    realFtruncate_ = vfs->xGetSystemCall(vfs, "ftruncate");
    realUnlink_ = vfs->xGetSystemCall(vfs, "unlink");
    vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite64));
    vfs->xSetSystemCall(vfs, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&Ftruncate));
    vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&Unlink));
  }
  ~StoreFaults() {
    FileSteps::SetHook({});
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // Null puts back every call SQLite was built with.
    vfs->xSetSystemCall(vfs, nullptr, nullptr);
  }
  StoreFaults(const StoreFaults&) = delete;
  StoreFaults& operator=(const StoreFaults&) = delete;

  // The steps after the next `okSteps` fail with `error`, or end the process.
  void Inject(int okSteps, Then then, int error = ENOSPC) {
    state_.failFrom = state_.steps + okSteps;
    state_.exit = then == Then::Exit;
    state_.error = error;
  }
  // Every step runs again: the disk has room.
  void Clear() { state_.failFrom = -1; }
  // Hard links are refused (EPERM) and do not count as steps.
  void RefuseHardLinks() { state_.noHardLinks = true; }

  int steps() const { return state_.steps; }

 private:
  // 0 to run the step, or the errno it fails with.
  static int NextStep(bool removal = false) {
    const int step = state_.steps++;
    if (state_.failFrom < 0 || step < state_.failFrom) return 0;
    if (state_.exit) _exit(kKilledAtStep);
    return removal ? 0 : state_.error;
  }

  static ssize_t Write(int fd, const void* bytes, std::size_t size) {
    if (const int error = NextStep()) return errno = error, -1;
    return reinterpret_cast<ssize_t (*)(int, const void*, std::size_t)>(realWrite_)(fd, bytes,
                                                                                    size);
  }
  static ssize_t Pwrite64(int fd, const void* bytes, std::size_t size, off_t offset) {
    if (const int error = NextStep()) return errno = error, -1;
    return reinterpret_cast<ssize_t (*)(int, const void*, std::size_t, off_t)>(realPwrite64_)(
        fd, bytes, size, offset);
  }
  static int Ftruncate(int fd, off_t size) {
    if (const int error = NextStep()) return errno = error, -1;
    return reinterpret_cast<int (*)(int, off_t)>(realFtruncate_)(fd, size);
  }
  static int Unlink(const char* path) {
    if (const int error = NextStep(true)) return errno = error, -1;
    return reinterpret_cast<int (*)(const char*)>(realUnlink_)(path);
  }

  static inline StoreFaultState state_;
  static inline sqlite3_syscall_ptr realWrite_ = nullptr;
  static inline sqlite3_syscall_ptr realPwrite64_ = nullptr;
  static inline sqlite3_syscall_ptr realFtruncate_ = nullptr;
  static inline sqlite3_syscall_ptr realUnlink_ = nullptr;
};

}  // namespace engine
