/*
 * Keeps the selected theme as a saved list position and looks it up again on each query, caching
 * nothing here. A change finds the theme's position, saves it and only then announces the theme,
 * so a listener that queries the selection, as VisualVariant does, gets the new one.
 */
#include "game/unlocks/visual_manager.h"

#include <algorithm>
#include <stdexcept>

#include "game/persistence/save_system.h"
#include "game/unlocks/visual_config.h"

namespace flockguard {
namespace {

// The position of `visual` in the list, or -1.
int PositionOf(const std::shared_ptr<VisualData>& visual) {
  const auto& all = VisualConfig::Instance().AllVisualVatiantsInGame();
  // Compares pointers, so only the same asset object matches; of duplicates the first position
  // counts.
  const auto found = std::find(all.begin(), all.end(), visual);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace

std::shared_ptr<VisualData> VisualManager::SelectedVisual() {
  const VisualConfig& config = VisualConfig::Instance();
  const int index = SaveSystem::Load(kSelectedKey, -1);
  const auto& all = config.AllVisualVatiantsInGame();
  if (index < 0 || index >= static_cast<int>(all.size())) return config.SelectedFromStart();
  return all[static_cast<std::size_t>(index)];
}

void VisualManager::SetSelectedVisual(const std::shared_ptr<VisualData>& value) {
  const int index = value == nullptr ? -1 : PositionOf(value);
  if (index < 0) {
    throw std::invalid_argument("виузал " + (value ? value->Name() : std::string("(none)")) +
                                " не задан в конфигах как используемый в игре!");
  }
  SaveSystem::Save(kSelectedKey, index);
  OnChangeVisual().Invoke(value);
}

void VisualManager::NextVisual() {
  const auto& all = VisualConfig::Instance().AllVisualVatiantsInGame();
  if (all.empty()) return;
  // A selected theme outside the list counts as position 0. With three themes, position 2 gives 3
  // % 3 = 0, the first again.
  const int current = std::max(PositionOf(SelectedVisual()), 0);
  const std::size_t next = static_cast<std::size_t>(current + 1) % all.size();
  SetSelectedVisual(all[next]);
}

Notification<const std::shared_ptr<VisualData>&>& VisualManager::OnChangeVisual() {
  // Created on the first call; every caller then shares this one event.
  static Notification<const std::shared_ptr<VisualData>&> event;
  return event;
}

}  // namespace flockguard
