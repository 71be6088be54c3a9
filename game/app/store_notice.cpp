/*
 * Tells the player when progress cannot be saved, and drives the retries of the preference store.
 * Each Update lets the store retry if due, then passes its current problem, or null, to Show. Show
 * sets the text and switches the banner to match.
 */
#include "game/app/store_notice.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace flockguard {

FG_DEFINE_TYPE(StoreNotice) {
  type.Field("banner", &StoreNotice::banner_).Field("message", &StoreNotice::message_);
}

std::string_view StoreNotice::MessageFor(const engine::StoreProblem& problem) {
  switch (problem.kind) {
    case engine::StoreProblemKind::DiskFull:
      return "The device is full, so your progress\n"
             "cannot be saved now. Play on.";
    case engine::StoreProblemKind::Busy:
      return "Another game copy holds your progress:\n"
             "it cannot be saved now. Play on.";
    default:
      return "Your progress cannot be saved right now.\n"
             "Play on; it is saved as soon as it can be.";
  }
}

void StoreNotice::Awake() {
  // Starts with the banner hidden, whatever state the scene gave it.
  Show(nullptr);
}

void StoreNotice::Update() {
  engine::PreferenceStore* store = engine::Preferences::Current();
  if (store == nullptr) return;
  // The game's real-time clock, so that a headless run retries on the frames it steps.
  const auto now = std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(engine::Time::realtimeSinceStartup())));
  store->RetryWhenDue(now);
  // Asked after the retry, so the banner follows this frame's outcome.
  Show(store->problem() ? &store->problem() : nullptr);
}

void StoreNotice::Show(const engine::StoreProblem* problem) {
  // Runs every frame, so text and banner are touched only on a difference. The text is set first,
  // so the banner does not appear with an old message.
  if (message_ && problem != nullptr && message_->text != MessageFor(*problem))
    message_->text = std::string(MessageFor(*problem));
  if (banner_ && banner_->activeSelf() != (problem != nullptr))
    banner_->SetActive(problem != nullptr);
}

}  // namespace flockguard
