#pragma once

#include <filesystem>
#include <string_view>

#include "apps/flockguard/command_line.h"
#include "apps/soak/soak_command_line.h"

namespace flockguard::soak {

// A folder of its own for a run's store and event log, gone when the run ends, so every run
// starts as a fresh install and leaves nothing behind.
class TemporaryStore {
 public:
  // The folder is named after `run` and this process, so runs side by side do not meet.
  explicit TemporaryStore(std::string_view run);
  ~TemporaryStore();
  TemporaryStore(const TemporaryStore&) = delete;
  TemporaryStore& operator=(const TemporaryStore&) = delete;

  std::filesystem::path eventLog() const { return folder_ / "events.jsonl"; }

  // Headless play of the soak's content and seed in this store, from scene 0.
  Options HeadlessOptions(const SoakOptions& soak) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace flockguard::soak
