#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/event_disposal.h"
#include "game/quests/quest_set.h"

namespace flockguard {

class QuestPresentor;
class QuestsSectionHeader;

// One set of the quests popup: hands the set out anew when its timer is over, shows its held
// quests in its views (the extra views hidden, the extra quests not shown) and the time left.
class QuestsSection final : public engine::Behaviour {
  FG_REFLECTED(QuestsSection, engine::Behaviour)

 public:
  void Init(std::string timerKey, QuestsTypeInfo info);
  // Refresh if due, show the quests, update the header.
  void UpdateData();

  void OnDisable() override;

  const std::optional<QuestSet>& Set() const { return set_; }

 private:
  engine::Ref<QuestsSectionHeader> header_;
  std::vector<engine::Ref<QuestPresentor>> questPresentors_;
  std::optional<QuestSet> set_;
  EventDisposal listening_;
};

}  // namespace flockguard
