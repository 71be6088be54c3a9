#include "game/upgrades/upgrade_index.h"

#include <algorithm>
#include <cmath>

namespace flockguard {

int UpgradeIndex::Bound(int value, int count, bool isLooped) {
  if (count <= 1) return 0;
  if (!isLooped) return std::clamp(value, 0, count - 1);
  // The remainder is taken in floats, so indexes far from 0 land where a float division puts them.
  const float span = static_cast<float>(count - 1);
  const float index = static_cast<float>(value);
  const float wrapped = index - std::floor(index / span) * span;
  return static_cast<int>(std::clamp(wrapped, 0.0f, span));
}

std::string UpgradeIndex::ChainProblem(int count, bool isLooped) {
  if (count == 0) return "an upgrade chain needs at least one step";
  if (isLooped && count == 1) return "a looped upgrade chain needs at least two steps";
  return {};
}

}  // namespace flockguard
