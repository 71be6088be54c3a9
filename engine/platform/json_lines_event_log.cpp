/*
 * Appends events to a file as lines of JSON. Open is the way to make a log, so an existing object
 * has an open stream, which Send writes to and the destructor closes.
 */
#include "engine/platform/json_lines_event_log.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

std::unique_ptr<JsonLinesEventLog> JsonLinesEventLog::Open(const std::filesystem::path& file) {
  std::error_code error;
  // A failure here is not reported by itself: fopen then fails and gives the reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::FILE* stream = std::fopen(file.string().c_str(), "ab");
  if (stream == nullptr) {
    Log::Error("Cannot open the event log {}: {}", file.string(), std::strerror(errno));
    return nullptr;
  }
  return std::unique_ptr<JsonLinesEventLog>(new JsonLinesEventLog(file, stream));
}

JsonLinesEventLog::~JsonLinesEventLog() {
  std::fclose(stream_);
}

void JsonLinesEventLog::Send(const SdkEvent& event) {
  nlohmann::ordered_json line;
  line["sdk"] = event.sdk;
  line["event"] = event.name;
  line["arguments"] = event.arguments;
  // Without an indent dump() gives a single line, with newlines inside strings escaped.
  const std::string text = line.dump() + "\n";
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() ||
      std::fflush(stream_) != 0) {
    Log::Error("Cannot write to the event log {}: {}", file_.string(), std::strerror(errno));
  }
}

}  // namespace engine
