#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "game/ui/window_object.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace flockguard {

// The in-scene window of a won level.
class WInWindow final : public WindowObject {
  FG_REFLECTED(WInWindow, WindowObject)

 public:
  // Both play "Click", then Deactivate().
  void NextLevel();
  void RestartLevel();
  // Logs "Invoke ADS" (a placeholder).
  void DoubleReward();

  engine::Ref<engine::GameObject> doubleRew;
  engine::Ref<engine::Image> star1;
  engine::Ref<engine::Image> star2;
  engine::Ref<engine::Image> star3;
  engine::Ref<engine::ParticleSystem> star1P;
  engine::Ref<engine::ParticleSystem> star2P;
  engine::Ref<engine::ParticleSystem> star3P;
  std::shared_ptr<engine::Sprite> grayStar;
  std::shared_ptr<engine::Sprite> collectedStar;
  engine::Ref<engine::Text> levelNumber;
  engine::Ref<engine::Text> cointsCount;
};

}  // namespace flockguard
