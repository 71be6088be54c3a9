#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class GameObject;
class HorizontalPageView;
class RectTransform;
class Transform;
class ToggleGroup;
}  // namespace engine

namespace flockguard {

class SkinElement;
class SkinSelectionButtonPresentor;

// The skins screen ("SkinsPopup"): pages of skins to choose from and to buy. The skin in view is
// the one last clicked; a click on an opened skin also puts it on, "buy" takes the one in view.
// Its pages, their skins and the page dots are made at its first frame from template objects it
// holds (inactive), one dot per page; the skin in view is shown large above them.
class SkinsPopup final : public Popup {
  FG_REFLECTED(SkinsPopup, Popup)

 public:
  // Pages needed for `skinCount` skins, the last one filled in part.
  int PageCount(int skinCount) const;
  // The page that shows the skin at `skinIndex`.
  int PageOf(int skinIndex) const;

  // The skin elements' selection callback.
  void ShowSkin(int skinIndex);
  // Wired to the buy button: pays for, opens and puts on the skin in view.
  bool BuyButton();
  int SkinInView() const { return skinInView_; }
  const std::vector<engine::Ref<SkinElement>>& Skins() const { return skins_; }

  int skinsCountInPage = 6;
  engine::Ref<engine::GameObject> pageTemplate;
  engine::Ref<engine::GameObject> skinElementTemplate;
  engine::Ref<engine::Transform> pageParent;
  engine::Ref<engine::HorizontalPageView> scrollSnap;
  engine::Ref<engine::ToggleGroup> pagination;
  engine::Ref<engine::GameObject> pageToggleTemplate;
  engine::Ref<SkinSelectionButtonPresentor> buttonView;
  // The skin in view, large.
  engine::Ref<SkinElement> selectedElement;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  void BuildPages();
  void UpdatePageToggles();
  void UpdateView();

  int skinInView_ = 0;
  std::vector<engine::Ref<engine::RectTransform>> pages_;
  std::vector<engine::Ref<SkinElement>> skins_;
};

}  // namespace flockguard
