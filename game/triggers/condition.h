#pragma once

namespace flockguard {

// What every condition is, whatever it looks at: GenericCondition<T> for a value handed to it,
// ConditionBase for a component that looks for itself.
class ICondition {
 public:
  virtual ~ICondition() = default;
};

}  // namespace flockguard
