#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The engine's log. Entries go to stderr through spdlog and to every attached listener, which is
// how tests read what was logged.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  static void Write(LogLevel level, std::string message);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Entries below this level are not printed to stderr (listeners still receive them).
  static void SetPrintLevel(LogLevel level);
};

}  // namespace engine
