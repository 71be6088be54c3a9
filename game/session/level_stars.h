#pragma once

#include <string>
#include <string_view>

namespace flockguard {

// The stars of a won level: one for the win, two when at least `twoStarsShare` of the walkers
// the level brought were saved, three from `threeStarsShare`. Each level keeps its best.
class LevelStars {
 public:
  static constexpr int kMaxStars = 3;

  // `met` counts every walker that took part, `saved` those alive when the win is shown.
  static int ForShare(int saved, int met, float twoStarsShare, float threeStarsShare);

  // Keeps `stars` for `level` (a scene name) when it beats what is stored; returns the best.
  static int StoreBest(std::string_view level, int stars);
  // The best stored for `level`, 0 when it was never won.
  static int Best(std::string_view level);

  static std::string KeyFor(std::string_view level);
};

}  // namespace flockguard
