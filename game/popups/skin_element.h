#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace flockguard {

class SelectionItem;
class SkinData;

// One skin of the skins popup: its icon and name, and a lock over it while it is not opened.
// Choosing it (its selection item, when it has one) calls back the popup.
class SkinElement final : public engine::Behaviour {
  FG_REFLECTED(SkinElement, engine::Behaviour)

 public:
  void Awake() override;

  // `selectedCallback` runs each time the element is chosen; none is allowed.
  void InitView(std::function<void()> selectedCallback);
  void UpdateView(const SkinData& data);
  void SetOpened(bool opened);
  // Chooses it in its selection context, as a click does.
  void Select();

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> lockMark;
  engine::Ref<engine::Text> nameText;

 private:
  engine::Ref<SelectionItem> selection_;
};

}  // namespace flockguard
