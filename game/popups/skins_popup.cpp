/*
 * Builds the skins screen at start and keeps its views in step with the skin in view. Pages,
 * elements and dots are cloned from templates; a chosen element calls ShowSkin, which tries to put
 * the skin on, and BuyButton tries to buy it. Both end in UpdateView, which reads the open state
 * afresh from SkinsManager. Dots and the page view drive each other through listeners.
 */
#include "game/popups/skins_popup.h"

#include <memory>
#include <string>
#include <variant>

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/horizontal_page_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/popups/skin_element.h"
#include "game/popups/skin_selection_button_presentor.h"
#include "game/skins/skin_data.h"
#include "game/skins/skin_purchase.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinsPopup) {
  type.Field("_skinsCountInPage", &SkinsPopup::skinsCountInPage)
      .Field("_pageTemplate", &SkinsPopup::pageTemplate)
      .Field("_skinElementTemplate", &SkinsPopup::skinElementTemplate)
      .Field("_pageParent", &SkinsPopup::pageParent)
      .Field("_scrollSnap", &SkinsPopup::scrollSnap)
      .Field("_pagination", &SkinsPopup::pagination)
      .Field("_pageToggleTemplate", &SkinsPopup::pageToggleTemplate)
      .Field("_buttonView", &SkinsPopup::buttonView)
      .Field("_selectedElement", &SkinsPopup::selectedElement)
      .Method("BuyButton", &SkinsPopup::BuyButton)
      .Check([](const SkinsPopup& popup) {
        // PageCount and PageOf divide by this number, so zero must be rejected.
        return popup.skinsCountInPage > 0
                   ? std::string()
                   : "a skins page must hold at least one skin: set \"_skinsCountInPage\" above 0";
      });
}

int SkinsPopup::PageCount(int skinCount) const {
  // Rounds up in whole numbers: with 6 per page, 13 skins give 18 / 6 = 3 pages, 12 give 17 / 6 =
  // 2, and none give 5 / 6 = 0.
  return (skinCount + skinsCountInPage - 1) / skinsCountInPage;
}

int SkinsPopup::PageOf(int skinIndex) const {
  return skinIndex / skinsCountInPage;
}

// The order matters: BuildPages compares against skinInView_ and fills pages_, the page view needs
// those pages before it can go to one, and the dots then read its current page.
void SkinsPopup::OnStart() {
  skinInView_ = SkinsManager::SelectedSkinIndex();
  BuildPages();
  if (scrollSnap) {
    scrollSnap->SetPages(pages_);
    scrollSnap->GoToPage(PageOf(skinInView_), false);
  }
  UpdatePageToggles();
  UpdateView();
}

void SkinsPopup::BuildPages() {
  if (!pageTemplate || !skinElementTemplate) return;
  const std::vector<std::shared_ptr<SkinData>> skins = SkinsConfig::Instance().GetAllSkins();
  const int count = static_cast<int>(skins.size());
  for (int page = 0; page < PageCount(count); ++page) {
    engine::GameObject* made = engine::Instantiate(*pageTemplate, pageParent.get());
    // The templates are held inactive, so a clone has to be switched on.
    made->SetActive(true);
    pages_.emplace_back(made->GetComponent<engine::RectTransform>());
    // The last page stops at the skin count: with 13 skins and 6 per page, page 2 holds index 12
    // alone.
    for (int skin = page * skinsCountInPage; skin < std::min(count, (page + 1) * skinsCountInPage);
         ++skin) {
      engine::GameObject* element = engine::Instantiate(*skinElementTemplate, &made->transform());
      element->SetActive(true);
      auto* view = element->GetComponent<SkinElement>();
      if (view == nullptr) continue;
      view->InitView([this, skin] { ShowSkin(skin); });
      view->UpdateView(*skins[static_cast<std::size_t>(skin)]);
      skins_.emplace_back(view);
      // Selected only after InitView has subscribed, so the callback can already reach ShowSkin
      // while later pages are still being built.
      if (skin == skinInView_) view->Select();
    }
  }
}

void SkinsPopup::UpdatePageToggles() {
  if (!pagination || !pageToggleTemplate) return;
  // Walks a copy of the child list, because destroying a child changes the original.
  for (engine::Transform* child :
       std::vector<engine::Transform*>(pagination->transform().children()))
    engine::DestroyImmediate(&child->gameObject());
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    engine::GameObject* made = engine::Instantiate(*pageToggleTemplate, &pagination->transform());
    made->SetActive(true);
    // A dot turned on by a tap brings its page into view.
    if (auto* toggle = made->GetComponent<engine::Toggle>()) {
      toggle->group = pagination;
      toggle->onValueChanged.AddListener([this, page](const engine::Argument& on) {
        const bool* isOn = std::get_if<bool>(&on);
        // Comparing with the current page keeps the two listeners from chasing each other: a dot
        // turned on for the page already in view starts no new scroll.
        if (isOn != nullptr && *isOn && scrollSnap && scrollSnap->CurrentPage() != page)
          scrollSnap->GoToPage(page, true);
      });
    }
  }
  pagination->RebuildToggles();
  if (!pages_.empty()) pagination->SetOn(scrollSnap ? scrollSnap->CurrentPage() : 0);
  if (scrollSnap) {
    scrollSnap->onPageChanged.AddListener([this](const engine::Argument& page) {
      if (const int* index = std::get_if<int>(&page)) pagination->SetOn(*index);
    });
  }
}

void SkinsPopup::UpdateView() {
  // BuildPages adds elements in skin order, so a position in skins_ serves as the skin index.
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    if (skins_[i]) skins_[i]->SetOpened(SkinsManager::IsSkinOpen(static_cast<int>(i)));
  }
  if (buttonView) buttonView->UpdateView(skinInView_);
  if (selectedElement && SkinsConfig::Instance().Slot(skinInView_) != nullptr) {
    selectedElement->UpdateView(*SkinsConfig::Instance().GetSkin(skinInView_));
    selectedElement->SetOpened(SkinsManager::IsSkinOpen(skinInView_));
  }
}

void SkinsPopup::ShowSkin(int skinIndex) {
  skinInView_ = skinIndex;
  // The result is ignored on purpose: a skin that cannot be put on still comes into view, with its
  // price or hint on the button.
  SkinPurchase::TrySelect(skinIndex);
  UpdateView();
}

bool SkinsPopup::BuyButton() {
  const bool bought = SkinPurchase::TryBuy(skinInView_);
  // Refreshed after the attempt, so a purchase shows at once as an open lock and a new button
  // label.
  UpdateView();
  return bought;
}

}  // namespace flockguard
