#pragma once

#include <string_view>

namespace engine {

// What an Animator reports about a state of a layer.
struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;      // of "<layer name>.<state name>"
  float normalizedTime = 0;  // grows past 1 as a state plays on (loops counted)
  float length = 0;          // seconds
  float speed = 1;
  bool loop = false;
  // True for the state's own name or its full path.
  bool IsName(std::string_view name) const;
};

}  // namespace engine
