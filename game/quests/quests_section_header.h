#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace flockguard {

class RealTimeTimer;

// The time until a set of quests is handed out anew, as whole hours and minutes ("25:7").
class QuestsSectionHeader final : public engine::Behaviour {
  FG_REFLECTED(QuestsSectionHeader, engine::Behaviour)

 public:
  // The flag is not used; the header always shows the timer.
  void SectionUpdate(const RealTimeTimer& timer, bool isAnyQuestReceived);

  // {0} the whole hours, {1} the minutes within the hour; "0:0" once the timer is over.
  static std::string HeaderText(const std::string& format, const RealTimeTimer& timer);

 private:
  engine::Ref<engine::Text> time_;
  std::string sectionHeaderTextFormat_ = "{0}:{1}";
};

}  // namespace flockguard
