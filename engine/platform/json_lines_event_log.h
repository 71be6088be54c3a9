#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/platform/sdk_event.h"

namespace engine {

// SDK events appended to a local file, one JSON object per line, each line flushed as written so
// a crash keeps every event sent before it.
class JsonLinesEventLog final : public SdkEventSink {
 public:
  // Null, with the reason logged, when the file cannot be opened for appending.
  static std::unique_ptr<JsonLinesEventLog> Open(const std::filesystem::path& file);
  ~JsonLinesEventLog() override;

  void Send(const SdkEvent& event) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  JsonLinesEventLog(std::filesystem::path file, std::FILE* stream)
      : file_(std::move(file)), stream_(stream) {}

  std::filesystem::path file_;
  std::FILE* stream_;
};

}  // namespace engine
