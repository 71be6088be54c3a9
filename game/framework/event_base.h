#pragma once

namespace flockguard {

// The common base of the bus's tables, so that tables of different callback kinds can be held
// in one map.
class EventBase {
 public:
  virtual ~EventBase() = default;
};

}  // namespace flockguard
