#pragma once

namespace flockguard {

// The argument type of typed events that carry no value.
struct Void {
  friend bool operator==(Void, Void) { return true; }
};

}  // namespace flockguard
