#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/framework/dispose_container.h"

namespace flockguard {

class TabButton;
class TabGroupElement;

// Tabs over panels: the button at a position shows the panel at the same position and hides the
// others. A group that cannot be inactive always has a tab shown (the first at start, the last
// one chosen when enabled again); one that can closes its tab when that tab is clicked again.
class TabGroup final : public engine::Behaviour {
  FG_REFLECTED(TabGroup, engine::Behaviour)

 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  ~TabGroup() override;

  // Deselects the active tab, then selects `button` and shows its panel; null only deselects.
  // Clicking the active tab again selects it again, or, when the group can be inactive, closes it.
  void OnTabSelected(TabButton* button);
  // The tab after the active one (the first when none is), wrapping.
  void ShowNextTab();
  // The tab before the active one, wrapping; without an active tab there is none to step from.
  void ShowPreviousTab();
  // Replaces the tabs and the panels; the new buttons are not initialised.
  void Init(std::vector<TabButton*> buttons, std::vector<TabGroupElement*> panels);

  const engine::Color& TabIdleColor() const { return tabIdleColor_; }
  const engine::Color& TabActiveColor() const { return tabActiveColor_; }
  // Null when no tab is active.
  TabButton* ActiveTab() const { return activeTab_.get(); }

 private:
  void SelectAt(int index);
  void ListenToPanels();
  void StopListening();
  void OnPanelClosed(TabGroupElement& panel);
  TabGroupElement* PanelOf(const TabButton& button) const;

  std::vector<engine::Ref<TabButton>> tabButtons_;
  std::vector<engine::Ref<TabGroupElement>> elements_;
  engine::Color tabIdleColor_{1, 1, 1, 1};
  engine::Color tabActiveColor_{1, 0, 0, 1};
  bool isCanBeInactive_ = false;
  engine::Ref<TabButton> activeTab_;
  engine::Ref<TabButton> lastSelectedTab_;
  std::vector<DisposeContainer> panelListeners_;
};

}  // namespace flockguard
