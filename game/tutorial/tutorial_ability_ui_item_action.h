#pragma once

#include <memory>

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_action.h"

namespace engine {
class Template;
}

namespace flockguard {

class AbilityInfo;
class AbilityUIItem;

// Waits for a click on the bar button of one ability, with a click hint shown on the button
// until then. While the hint shows, a tap on the button counts even when a prompt lies over it:
// the player does what the hint says and is not asked to tap twice.
class TutorialAbilityUIItemAction final : public TutorialAction {
  FG_REFLECTED(TutorialAbilityUIItemAction, TutorialAction)

 public:
  // Finds the button of the session's ability made with `abilityInfo`, listens to its clicks and
  // puts the hint on it (one hint, however often it is called).
  void StartActions() override;
  void Update() override;
  void OnClick();
  void OnDestroy() override;

  std::shared_ptr<AbilityInfo> abilityInfo;
  std::shared_ptr<engine::Template> clickTemplate;
  engine::CallbackList onItemClick;
  engine::Ref<AbilityUIItem> abilityItem;
  engine::Ref<engine::GameObject> newClick;

 private:
  AbilityUIItem* FindItem() const;
  // The primary pointer went down on the hinted button under something else of the interface.
  bool PressedThroughCover(const AbilityUIItem& item) const;
  void StopListening();

  engine::Ref<AbilityUIItem> listenedItem_;
  int clickListener_ = 0;
};

}  // namespace flockguard
