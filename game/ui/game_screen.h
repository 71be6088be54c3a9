#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/meta/currency_reward.h"

namespace flockguard {

// The level's screen: where the session asks for its start, win and lose popups. Every request
// is kept in `opened`, in order, and logged.
class GameScreen final : public engine::Behaviour {
  FG_REFLECTED(GameScreen, engine::Behaviour)

 public:
  static GameScreen* Instance() { return instance_.get(); }

  void Awake() override;

  void OpenStartGame();
  void OpenLosePopup();
  void OpenWinPopup(const CurrencyReward& reward);

  const std::vector<std::string>& opened() const { return opened_; }

 private:
  void Open(std::string popup);

  std::vector<std::string> opened_;
  static inline engine::Ref<GameScreen> instance_;
};

}  // namespace flockguard
