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
//
// Fields: "doubleRew", "Star1", "Star2", "Star3", "Star1P", "Star2P", "Star3P", "grayStar",
// "collectedStar", "levelNumber", "CointsCount". Methods: "NextLevel", "RestartLevel",
// "DoubleReward".
class WInWindow final : public WindowObject {
  FG_REFLECTED(WInWindow, WindowObject)

 public:
  // Both play "Click", then Deactivate().
  void NextLevel();
  void RestartLevel();
  // Logs "Invoke ADS" (a placeholder).
  void DoubleReward();

  engine::Ref<engine::GameObject> doubleRew;
  engine::Ref<engine::Image> Star1;
  engine::Ref<engine::Image> Star2;
  engine::Ref<engine::Image> Star3;
  engine::Ref<engine::ParticleSystem> Star1P;
  engine::Ref<engine::ParticleSystem> Star2P;
  engine::Ref<engine::ParticleSystem> Star3P;
  std::shared_ptr<engine::Sprite> grayStar;
  std::shared_ptr<engine::Sprite> collectedStar;
  engine::Ref<engine::Text> levelNumber;
  engine::Ref<engine::Text> CointsCount;
};

}  // namespace flockguard
