#pragma once

#include <string_view>

namespace flockguard {

// Declared next to a member to say under which key it is meant to be tracked. A note for the
// reader only: nothing reads it.
struct TrackableAttribute {
  std::string_view customName;
};

}  // namespace flockguard
