/*
 * Binds one quest set to a fixed row of views and redraws them whenever the manager reports a
 * change, which includes each tick.
 */
#include "game/quests/quests_section.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_presentor.h"
#include "game/quests/quests_section_header.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestsSection) {
  type.Field("_header", &QuestsSection::header_)
      .Field("_questPresentors", &QuestsSection::questPresentors_);
}

void QuestsSection::Init(std::string timerKey, QuestsTypeInfo info) {
  // A repeated Init must drop the earlier subscription, or every change would redraw twice.
  listening_.Dispose();
  set_.emplace(std::move(timerKey), std::move(info));
  UpdateData();
  AddTo(QuestManager::anyQuestDataChanged.Add([this] { UpdateData(); }), listening_);
}

void QuestsSection::UpdateData() {
  if (!set_) return;
  // The refresh comes before HeldQuests because it changes the list those pointers refer to. It
  // may also re-enter this method through the notification; the outer call then draws the final
  // list.
  set_->RefreshIfDue();
  const std::vector<const QuestData*> held = set_->HeldQuests();
  for (std::size_t i = 0; i < questPresentors_.size(); ++i) {
    QuestPresentor* view = questPresentors_[i].get();
    if (view == nullptr) continue;
    if (i < held.size()) {
      if (!view->gameObject().activeSelf()) view->gameObject().SetActive(true);
      view->UpdateView(*held[i]);
    } else {
      view->gameObject().SetActive(false);
    }
  }
  if (header_) header_->SectionUpdate(set_->Timer(), false);
}

// The callback captures `this`, so it must not stay subscribed after the object is gone.
void QuestsSection::OnDisable() {
  listening_.Dispose();
}

}  // namespace flockguard
