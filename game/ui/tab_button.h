#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
}

namespace flockguard {

class TabGroup;

// One tab of a TabGroup: a click asks the group to select it, and its background shows the
// group's idle or active colour.
class TabButton final : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler {
  FG_REFLECTED(TabButton, engine::Behaviour)

 public:
  // Done by the group: it owns the button at `index` and paints it idle.
  void Init(TabGroup& group, int index);
  void Select();
  void Deselect();

  void OnPointerEnter(const engine::PointerEventData& event) override;
  // Leaving a selected tab runs nothing: it stays highlighted.
  void OnPointerExit(const engine::PointerEventData& event) override;
  void OnPointerClick(const engine::PointerEventData& event) override;

  int Index() const { return index_; }
  bool IsSelected() const { return isSelected_; }
  // The image set by the designer, else the one on the button's object; null without either.
  engine::Image* Background();

  engine::CallbackList onTabEnter;
  engine::CallbackList onTabExit;
  engine::CallbackList onTabSelected;
  engine::CallbackList onTabDeselected;

 private:
  void Paint(bool active);

  engine::Ref<engine::Image> background_;
  engine::Ref<TabGroup> tabGroup_;
  int index_ = -1;
  bool isSelected_ = false;
};

}  // namespace flockguard
