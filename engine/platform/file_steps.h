#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The file-system calls the preference store makes itself, besides SQLite's own reads and writes:
// the steps of replacing a store file. Each returns 0 or the errno of its failure.
//
// Every step first asks the hook, so that a test can fail it (as a full disk would) or stop the
// process right there (as a kill would).
class FileSteps {
 public:
  // Gives `from` the second name `to`; EEXIST when `to` is taken.
  static int Link(const std::filesystem::path& from, const std::filesystem::path& to);
  // EEXIST when `to` is taken.
  static int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
  // Replaces `to` in one step: whoever opens `to` finds either file, never none.
  static int RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
  // 0 too when there was nothing to remove.
  static int Remove(const std::filesystem::path& file);
  // Makes the file's content, or a folder's entries (names made, renamed, removed), durable.
  static int Sync(const std::filesystem::path& fileOrFolder);

  // Called with the step's name ("link", "rename", "remove", "sync") and its first path; a
  // non-zero result fails the step with that errno. Empty: every step runs.
  using Hook = std::function<int(std::string_view step, const std::filesystem::path& path)>;
  static void SetHook(Hook hook);
};

}  // namespace engine
