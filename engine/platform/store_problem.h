#pragma once

#include <string>
#include <string_view>

namespace engine {

// What keeps the preference store from writing its file.
enum class StoreProblemKind {
  None,
  DiskFull,
  ReadOnly,    // the file or its folder cannot be written
  Busy,        // another program holds the file's lock
  CannotOpen,  // nothing there can be opened as a file (a folder in its place, a missing folder)
  Failed,      // anything else the system or SQLite reports
};

struct StoreProblem {
  StoreProblemKind kind = StoreProblemKind::None;
  // For the log, in words a player's bug report can quote: "the disk is full".
  std::string reason;

  explicit operator bool() const { return kind != StoreProblemKind::None; }
};

// The problem behind the errno of a failed file-system call; `what` says which call, for the
// reason ("cannot rename it to X").
StoreProblem ProblemFromErrno(int error, std::string_view what);

}  // namespace engine
