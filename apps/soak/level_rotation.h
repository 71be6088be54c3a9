#pragma once

namespace flockguard::soak {

// Takes a run through every level of the build list. The run's frames are shared out over the
// build list's scenes; a level played for its share, neither won nor left, is left for the next
// one as a win's next-level button leaves it: the next level is stored as the one reached, then
// loaded. The first level follows the last. A level restarted, or resumed after the game quit,
// keeps the frames it had. The loading scene (scene 0) is never left by the rotation and its
// frames count against no level; its share is room for the consent popup.
class LevelRotation {
 public:
  explicit LevelRotation(long runFrames) : runFrames_(runFrames) {}

  // Call after every frame.
  void AfterFrame();

  // Each level's share; 0 before the first frame showed how long the build list is.
  long framesPerLevel() const { return framesPerLevel_; }
  // Times the next level was asked for because a level's share ran out.
  int movesOn() const { return movesOn_; }

 private:
  const long runFrames_;
  long framesPerLevel_ = 0;
  int level_ = 0;  // build index of the level being played; 0 before the first
  long framesInLevel_ = 0;
  int movesOn_ = 0;
};

}  // namespace flockguard::soak
