#pragma once

#include "game/ui/popup.h"

namespace flockguard {

// The skins screen ("SkinsPopup"): pages of skins to choose from and to buy. The skin in view is
// the one last clicked; a click on an opened skin also puts it on, "buy" takes the one in view.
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

  int skinsCountInPage = 6;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  int skinInView_ = 0;
};

}  // namespace flockguard
