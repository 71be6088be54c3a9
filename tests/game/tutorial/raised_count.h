#pragma once

#include "engine/core/callback_list.h"

namespace flockguard::test {

// How often an event was raised since this began to count. It must outlive the event's raising.
class RaisedCount {
 public:
  explicit RaisedCount(engine::CallbackList& event) {
    event.AddListener([this](const engine::Argument&) { ++raised_; });
  }
  RaisedCount(const RaisedCount&) = delete;
  RaisedCount& operator=(const RaisedCount&) = delete;

  int operator()() const { return raised_; }

 private:
  int raised_ = 0;
};

}  // namespace flockguard::test
