#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace flockguard::soak {

// A player who knows nothing of the rules: taps anywhere, drags, holds, two-finger touches, mouse
// clicks and, most often, presses of whatever button the interface shows on top. Everything goes
// in through engine::Input::Post, as a device would send it. Its random stream is its own, so the
// game's random generator neither feeds it nor is drawn from by it, and one seed gives one run.
class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed);

  // Call after every frame: posts what the next frame's input sees.
  void AfterFrame();
  // The game started anew: gestures under way belonged to the input that went with the old one.
  void ForgetGestures();

  long eventsPosted() const { return eventsPosted_; }
  // Presses of interface buttons so far, by object name.
  const std::map<std::string, int>& buttonPresses() const { return buttonPresses_; }
  // Gestures started so far, by kind.
  const std::map<std::string, int>& gestures() const { return gestures_; }

 private:
  struct Timed {
    long frame;
    engine::InputEvent event;
  };
  struct Target {
    std::string name;
    engine::Vector2 centre;
    engine::Vector2 size;
  };

  // Schedules one gesture; returns how many frames it lasts.
  long StartGesture();
  long Tap();
  long Drag();
  long Hold();
  long TwoFingers();
  long MouseClick();
  long PressButton(const std::vector<Target>& buttons);

  // The interactable buttons a press at their centre would reach: not covered by another
  // element, and not the one that quits the game.
  static std::vector<Target> VisibleButtons();
  engine::Vector2 AnyPoint();
  long Between(long low, long high);
  void Schedule(long offset, engine::InputEvent event);

  std::mt19937 random_;
  long frame_ = 0;
  long nextGesture_ = 0;
  std::vector<Timed> pending_;
  long eventsPosted_ = 0;
  std::map<std::string, int> buttonPresses_;
  std::map<std::string, int> gestures_;
};

}  // namespace flockguard::soak
