/*
 * Keeps the selected tab and the visible panel in step, pairing buttons and panels by index. Awake
 * numbers the buttons, and PanelOf depends on those numbers. The automatic choice in OnEnable and
 * Start and the next and previous steps all go through OnTabSelected, where activeTab_ is set to a
 * button. Panels report their own closing through OnPanelClosed, so the group no longer counts a
 * closed tab as active.
 */
#include "game/ui/tab_group.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_group_element.h"

namespace flockguard {

FG_DEFINE_TYPE(TabGroup) {
  type.Field("_tabButtons", &TabGroup::tabButtons_)
      .Field("_elements", &TabGroup::elements_)
      .Field("_tabIdleColor", &TabGroup::tabIdleColor_)
      .Field("_tabActiveColor", &TabGroup::tabActiveColor_)
      .Field("_isCanBeInactive", &TabGroup::isCanBeInactive_)
      .Method("ShowNextTab", &TabGroup::ShowNextTab)
      .Method("ShowPreviousTab", &TabGroup::ShowPreviousTab)
      .Method("OnTabSelected", &TabGroup::OnTabSelected);
}

void TabGroup::Awake() {
  for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
    // An empty slot is skipped but still uses up its index, so later buttons stay lined up with
    // their panels.
    if (TabButton* button = tabButtons_[i].get()) button->Init(*this, static_cast<int>(i));
  }
  ListenToPanels();
}

void TabGroup::OnEnable() {
  if (isCanBeInactive_ || activeTab_) return;
  // With no earlier choice to restore, ShowNextTab starts at index 0.
  if (TabButton* last = lastSelectedTab_.get()) {
    OnTabSelected(last);
  } else {
    ShowNextTab();
  }
}

void TabGroup::Start() {
  if (!isCanBeInactive_ && !tabButtons_.empty()) OnTabSelected(tabButtons_.front().get());
}

TabGroup::~TabGroup() {
  // The listeners capture this group, so they must be removed before it goes.
  StopListening();
}

void TabGroup::OnTabSelected(TabButton* button) {
  TabButton* active = activeTab_.get();
  if (active != nullptr) active->Deselect();
  if (button == nullptr) return;
  if (button == active && isCanBeInactive_) {
    // Cleared before the loop at the end, which then spares no button.
    activeTab_ = nullptr;
    button->Deselect();
    if (TabGroupElement* panel = PanelOf(*button)) panel->Hide();
  } else {
    activeTab_ = button;
    // OnPanelClosed leaves this set, so OnEnable can bring the tab back.
    lastSelectedTab_ = button;
    button->Select();
    TabGroupElement* shown = PanelOf(*button);
    if (shown != nullptr) shown->Show();
    for (const engine::Ref<TabGroupElement>& panel : elements_) {
      // Hide, unlike Close, raises no notification, so OnPanelClosed does not run.
      if (panel && panel.get() != shown) panel->Hide();
    }
  }
  for (const engine::Ref<TabButton>& other : tabButtons_) {
    if (other && other.get() != activeTab_.get()) other->Deselect();
  }
}

void TabGroup::ShowNextTab() {
  if (tabButtons_.empty()) return;
  const TabButton* active = activeTab_.get();
  const int next = active != nullptr ? active->Index() + 1 : 0;
  // With three tabs and index 2 active, next is 3, which wraps to 0.
  SelectAt(next < static_cast<int>(tabButtons_.size()) ? next : 0);
}

void TabGroup::ShowPreviousTab() {
  if (tabButtons_.empty()) return;
  const TabButton* active = activeTab_.get();
  if (active == nullptr) {
    engine::Log::Warning("tab group '{}': no tab is active to step back from; select one first",
                         gameObject().name());
    return;
  }
  const int previous = active->Index() - 1;
  // With three tabs and index 0 active, previous is -1, which wraps to 2.
  SelectAt(previous >= 0 ? previous : static_cast<int>(tabButtons_.size()) - 1);
}

void TabGroup::Init(std::vector<TabButton*> buttons, std::vector<TabGroupElement*> panels) {
  // Must come before the panels are replaced, or a panel present in both lists would be listened
  // to twice.
  StopListening();
  tabButtons_.assign(buttons.begin(), buttons.end());
  elements_.assign(panels.begin(), panels.end());
  ListenToPanels();
}

void TabGroup::SelectAt(int index) {
  OnTabSelected(tabButtons_[static_cast<std::size_t>(index)].get());
}

void TabGroup::ListenToPanels() {
  for (const engine::Ref<TabGroupElement>& panel : elements_) {
    if (!panel) continue;
    panelListeners_.push_back(
        panel->Closed().Add([this](TabGroupElement& closed) { OnPanelClosed(closed); }));
  }
}

void TabGroup::StopListening() {
  for (DisposeContainer& listener : panelListeners_)
    listener.Invoke();
  panelListeners_.clear();
}

void TabGroup::OnPanelClosed(TabGroupElement& panel) {
  TabButton* active = activeTab_.get();
  // Only the active tab's panel counts; another panel closing leaves the selection alone.
  if (active == nullptr || PanelOf(*active) != &panel) return;
  active->Deselect();
  activeTab_ = nullptr;
}

TabGroupElement* TabGroup::PanelOf(const TabButton& button) const {
  const int index = button.Index();
  // Covers a button still at index -1 and a group with fewer panels than buttons: index 3 with
  // three panels gives null.
  if (index < 0 || index >= static_cast<int>(elements_.size())) return nullptr;
  return elements_[static_cast<std::size_t>(index)].get();
}

}  // namespace flockguard
