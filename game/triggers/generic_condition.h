#pragma once

#include "game/triggers/condition.h"

namespace flockguard {

// A condition on a value handed to it.
template <typename T>
class GenericCondition : public ICondition {
 public:
  virtual bool IsMet(T data) = 0;
};

}  // namespace flockguard
