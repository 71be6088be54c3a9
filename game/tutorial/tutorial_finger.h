#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Canvas;
class RectTransform;
}  // namespace engine

namespace flockguard {

// A finger on the interface that taps wherever the player touches, then rests for
// `timeBetweenShows` seconds of game time before it shows again. While the game is paused it
// still shows, but its rest lasts until the game runs again.
class TutorialFinger final : public engine::Behaviour {
  FG_REFLECTED(TutorialFinger, engine::Behaviour)

 public:
  // The tap state of the finger's animation controller.
  static const int CLICK_HASH;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Moves the finger to the pointer and plays its tap from the start.
  void Show();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::RectTransform> rect;
  float timeBetweenShows = 0.8f;
  bool canShow = true;

 private:
  void SetFingerShown(bool shown) const;
  void EndRest();

  bool resting_ = false;
};

}  // namespace flockguard
