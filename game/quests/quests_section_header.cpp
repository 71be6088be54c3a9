/*
 * Writes a timer's remaining time into the header as hours and minutes, through a configurable
 * format.
 */
#include "game/quests/quests_section_header.h"

#include <chrono>
#include <cstdint>

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/meta/real_time_timer.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestsSectionHeader) {
  type.Field("_time", &QuestsSectionHeader::time_)
      .Field("_sectionHeaderTextFormat", &QuestsSectionHeader::sectionHeaderTextFormat_);
}

void QuestsSectionHeader::SectionUpdate(const RealTimeTimer& timer, bool) {
  if (time_) time_->text = HeaderText(sectionHeaderTextFormat_, timer);
}

std::string QuestsSectionHeader::HeaderText(const std::string& format, const RealTimeTimer& timer) {
  // 25 h 7 min 59 s is 1507 whole minutes, giving 25 and 7. Rounding down turns 30 seconds overdue
  // into -1 minute, which the lower bound raises to 0.
  const std::int64_t minutes = std::max<std::int64_t>(
      0, std::chrono::floor<std::chrono::minutes>(timer.RemainingTime()).count());
  return NumericFormat::Composite(format, minutes / 60, minutes % 60);
}

}  // namespace flockguard
