#pragma once

namespace flockguard {

class IPrice;
class IReward;

// The steps every product takes. A missing price costs nothing; a missing reward gives nothing.
class Purchase {
 public:
  Purchase() = delete;

  // The price can be paid and the reward can be given: a reward that cannot be given (a skin
  // nobody knows) is never paid for.
  static bool IsPossible(const IPrice* price, const IReward* reward);
  // Pays, then gives, without testing. The payment and what it bought reach the store together,
  // so that a kill in between keeps both or neither.
  static void PayAndGive(IPrice* price, IReward* reward);
};

}  // namespace flockguard
