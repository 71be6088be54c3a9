#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// A view of a whole number that other code, or a designer's wiring, keeps up to date.
class CounterViewBase : public engine::Behaviour {
  FG_REFLECTED(CounterViewBase, engine::Behaviour)

 public:
  virtual void UpdateValue(int value) = 0;

  std::string prefix;
  std::string postfix;

 protected:
  // The value in decimal between the prefix and the postfix.
  std::string PrepareValue(int value) const;
};

}  // namespace flockguard
