/*
 * Rates a won level by the share of walkers saved and keeps each level's best rating in the save
 * system, under a key made from the scene name.
 */
#include "game/session/level_stars.h"

#include <algorithm>

#include "game/persistence/save_system.h"

namespace flockguard {

int LevelStars::ForShare(int saved, int met, float twoStarsShare, float threeStarsShare) {
  // A level won without a walker seen (nothing spawned yet) lost nobody.
  const float share = met > 0 ? static_cast<float>(std::clamp(saved, 0, met)) / met : 1.f;
  // The higher bound is tested first. With bounds 0.5 and 0.9, 9 of 10 saved gives three stars, 5
  // of 10 two and 4 of 10 one.
  if (share >= threeStarsShare) return 3;
  if (share >= twoStarsShare) return 2;
  return 1;
}

int LevelStars::StoreBest(std::string_view level, int stars) {
  const int best = std::max(Best(level), std::clamp(stars, 0, kMaxStars));
  SaveSystem::Save(KeyFor(level), best);
  return best;
}

int LevelStars::Best(std::string_view level) {
  return SaveSystem::Load(KeyFor(level), 0);
}

std::string LevelStars::KeyFor(std::string_view level) {
  return "level_stars_" + std::string(level);
}

}  // namespace flockguard
