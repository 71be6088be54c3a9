#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace engine {

// Records every entry logged while it lives, for a test to assert on warnings and errors.
class LogCapture {
 public:
  LogCapture()
      : listenerId_(
            Log::AddListener([this](const LogEntry& entry) { entries_.push_back(entry); })) {}
  ~LogCapture() { Log::RemoveListener(listenerId_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Number of entries of `level` whose message contains `text`.
  int Count(LogLevel level, std::string_view text = {}) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
      return e.level == level && e.message.find(text) != std::string::npos;
    }));
  }
  bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int listenerId_;
};

}  // namespace engine
