/*
 * Sorts errno values into problem kinds and builds the reason as the caller's words, a colon and
 * the cause.
 */
#include "engine/platform/store_problem.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace engine {

StoreProblem ProblemFromErrno(int error, std::string_view what) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      // A spent quota reads the same as a full disk: "sync: the disk is full".
      return {StoreProblemKind::DiskFull, fmt::format("{}: the disk is full", what)};
    case EACCES:
    case EPERM:
    case EROFS:
      return {StoreProblemKind::ReadOnly, fmt::format("{}: {}", what, std::strerror(error))};
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
      return {StoreProblemKind::CannotOpen, fmt::format("{}: {}", what, std::strerror(error))};
    default:
      return {StoreProblemKind::Failed, fmt::format("{}: {}", what, std::strerror(error))};
  }
}

}  // namespace engine
