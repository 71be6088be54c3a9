/*
 * Takes the lock in the constructor by trying flock until it succeeds, fails or runs out of time,
 * and leaves the outcome in error_.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
  fd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  // Tried without blocking, as flock has no timeout; the first try comes before the deadline
  // check, so zero patience still gets one.
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error_ = errno;
      return;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      error_ = EWOULDBLOCK;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

FolderLock::~FolderLock() {
  // Closing lets go of the lock.
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
