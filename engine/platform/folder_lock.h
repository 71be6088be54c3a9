#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// An exclusive advisory lock on a folder, held by one process (and one holder in it) at a time
// and let go when the holder ends, however it ends. Copies of the game replacing the store file
// in that folder take it, so that only one of them does.
class FolderLock {
 public:
  // Waits up to `patience` for the lock.
  FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return error_ == 0; }
  // Why it is not held: the errno of opening the folder, or EWOULDBLOCK when another holder kept
  // it for longer than the patience.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace engine
