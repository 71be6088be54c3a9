/*
 * Gives a run its own folder for preferences and event log, made empty at the start and removed at
 * the end; the process id in its name keeps simultaneous runs apart.
 */
#include "apps/soak/temporary_store.h"

#include <unistd.h>

#include <fmt/format.h>

namespace flockguard::soak {

TemporaryStore::TemporaryStore(std::string_view run)
    : folder_(std::filesystem::temp_directory_path() /
              fmt::format("flockguard-{}-{}", run, getpid())) {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

TemporaryStore::~TemporaryStore() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

Options TemporaryStore::HeadlessOptions(const SoakOptions& soak) const {
  Options options;
  options.mode = Options::Mode::Headless;
  options.content = soak.content;
  options.prefs = (folder_ / "prefs.sqlite3").string();
  options.events = eventLog().string();
  options.seed = soak.seed;
  return options;
}

}  // namespace flockguard::soak
