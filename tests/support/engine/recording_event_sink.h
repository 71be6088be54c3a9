#pragma once

#include <vector>

#include "engine/platform/sdk_event.h"

namespace engine {

// Keeps every event sent; in use from construction to destruction.
class RecordingEventSink final : public SdkEventSink {
 public:
  RecordingEventSink() { SdkEvents::Use(this); }
  ~RecordingEventSink() override {
    if (SdkEvents::Current() == this) SdkEvents::Use(nullptr);
  }
  RecordingEventSink(const RecordingEventSink&) = delete;
  RecordingEventSink& operator=(const RecordingEventSink&) = delete;

  void Send(const SdkEvent& event) override { events.push_back(event); }

  std::vector<SdkEvent> events;
};

}  // namespace engine
