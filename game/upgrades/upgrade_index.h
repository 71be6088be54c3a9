#pragma once

#include <string>

namespace flockguard {

// The index rules of an upgrade chain of `count` steps, for every holder alike.
class UpgradeIndex {
 public:
  UpgradeIndex() = delete;

  // Clamped to the steps; looped, wrapped into [0, count - 1), so the last step is never current
  // (the chain comes back to its first step instead). A chain of one step or none stays at 0.
  static int Bound(int value, int count, bool isLooped);
  // Why content cannot hold such a chain, or empty: a chain needs a step to be at, and a looped
  // one a second step to loop over.
  static std::string ChainProblem(int count, bool isLooped);
};

}  // namespace flockguard
