#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/quests/quest_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

class QuestProgressBar;
class RewardPresentor;

// One quest row: its header, progress, reward and time left ("h:m:s"); its button claims it.
class QuestPresentor final : public engine::Behaviour {
  FG_REFLECTED(QuestPresentor, engine::Behaviour)

 public:
  void UpdateView(const QuestData& data);
  // Takes the reward and removes the quest once its progress is at least 1; else nothing.
  void EarnRewardButton();

  const std::optional<QuestData>& Data() const { return data_; }

 private:
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<QuestProgressBar> progressBar_;
  engine::Ref<RewardPresentor> pricePresentor_;
  engine::Ref<engine::Text> timeText_;
  std::optional<QuestData> data_;
};

}  // namespace flockguard
