/*
 * Wraps single POSIX calls so that each gives back 0 or an errno value. The hook is asked before
 * the call that changes or syncs something, and its non-zero answer is returned in place of making
 * that call.
 */
#include "engine/platform/file_steps.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

FileSteps::Hook& StepHook() {
  static FileSteps::Hook hook;
  return hook;
}

int AskHook(std::string_view step, const std::filesystem::path& path) {
  const FileSteps::Hook& hook = StepHook();
  return hook ? hook(step, path) : 0;
}

}  // namespace

void FileSteps::SetHook(Hook hook) {
  StepHook() = std::move(hook);
}

int FileSteps::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const int injected = AskHook("link", from)) return injected;
  return link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSteps::RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const int injected = AskHook("rename", from)) return injected;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL comes from a file system that lacks the flag and ENOSYS from a kernel that lacks the
  // call; other errors, such as EEXIST, are the answer itself.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without atomic no-replace renames: check first, accepting the small race.
  if (access(to.c_str(), F_OK) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSteps::RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const int injected = AskHook("rename", from)) return injected;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSteps::Remove(const std::filesystem::path& file) {
  // Looked at before the hook, so a hook that fails "remove" does not affect files that are not
  // there.
  if (access(file.c_str(), F_OK) != 0 && errno == ENOENT) return 0;
  if (const int injected = AskHook("remove", file)) return injected;
  // ENOENT here means the file went away after the check above, which leaves the wanted result.
  return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

int FileSteps::Sync(const std::filesystem::path& fileOrFolder) {
  if (const int injected = AskHook("sync", fileOrFolder)) return injected;
  // Read-only, because a folder cannot be opened for writing, and fsync accepts such a descriptor.
  const int fd = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The errno is taken before close, which could overwrite it.
  const int result = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return result;
}

}  // namespace engine
