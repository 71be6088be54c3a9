#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/framework/notification.h"
#include "game/persistence/save_system.h"
#include "game/unlocks/unlockable_visual_data.h"

namespace flockguard {

// The base of a chooser among unlockable visuals: the concrete chooser fills Visuals; the
// selection is stored by ID (one key for every chooser) and only unlocked visuals are chosen.
template <typename T>
class VisualChangeHandlerBase : public engine::Behaviour {
  static_assert(std::is_base_of_v<UnlockableVisualData, T>);

 public:
  using VisualList = std::vector<std::shared_ptr<T>>;

  static constexpr const char* kSelectedKey = "Selected_Visual_ID";

  // The stored ID; while none is stored, the first unlocked visual's, or "" when none is.
  virtual std::string SelectedID() const {
    if (SaveSystem::HasKey(kSelectedKey)) return SaveSystem::Load<std::string>(kSelectedKey, "");
    for (const std::shared_ptr<T>& visual : Visuals) {
      if (!visual->IsLocked()) return visual->ID;
    }
    return "";
  }
  virtual void SetSelectedID(const std::string& id) { SaveSystem::Save(kSelectedKey, id); }

  // A locked visual is ignored.
  void SetSelected(const std::shared_ptr<T>& visual) {
    if (!visual->IsLocked()) SetVisualInternal(visual->ID, true);
  }

  // Unlocks, stores and selects it (with notification), then runs `onComplete` if given.
  void Unlock(const std::shared_ptr<T>& visual, const std::function<void()>& onComplete) {
    visual->SetIsLocked(false);
    SetVisualInternal(visual->ID, true);
    if (onComplete) onComplete();
  }

  VisualList Visuals;
  VisualList AvailableVisuals;
  std::shared_ptr<T> Selected;
  Notification<const std::shared_ptr<T>&> SelectedChanged;

 protected:
  virtual void OnVisualChanged(const std::shared_ptr<T>& /*data*/) {
    if (Selected) SelectedChanged.Invoke(Selected);
  }

  virtual void UpdateAvailableVisuals() {
    AvailableVisuals.clear();
    for (const std::shared_ptr<T>& visual : Visuals) {
      if (!visual->IsLocked()) AvailableVisuals.push_back(visual);
    }
  }

  void SetVisualInternal(const std::string& id, bool useCallbacks) {
    if (Visuals.empty()) return;
    SetSelectedID(id);
    Selected = nullptr;
    for (const std::shared_ptr<T>& visual : Visuals) {
      if (visual->ID == id) {
        Selected = visual;
        break;
      }
    }
    UpdateAvailableVisuals();
    if (useCallbacks) OnVisualChanged(Selected);
  }
};

}  // namespace flockguard
