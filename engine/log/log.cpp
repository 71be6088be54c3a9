/*
 * Sends each log entry to stderr if its level is high enough, then to every listener whatever its
 * level. The Log methods share one LogState, created on first use, and nothing here locks it.
 */
#include "engine/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  LogLevel printLevel = LogLevel::Info;
  std::shared_ptr<spdlog::logger> out = spdlog::stderr_color_st("engine");
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string message) {
  LogState& state = State();
  // Relies on LogLevel being declared in rising severity: with Warning set, Info is skipped.
  // Printing comes before the next line moves the text away.
  if (level >= state.printLevel) state.out->log(ToSpdlog(level), message);
  LogEntry entry{level, std::move(message)};
  // A listener may remove itself while being called.
  auto listeners = state.listeners;
  // Iterates over a copy, so a listener removed during this loop still receives the current entry,
  // and one added starts with the next.
  for (auto& [id, listener] : listeners)
    listener(entry);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  // Removal does not give an id back, so an old id can't hit a later listener.
  int id = state.nextId++;
  state.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  auto& listeners = State().listeners;
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetPrintLevel(LogLevel level) {
  State().printLevel = level;
}

}  // namespace engine
