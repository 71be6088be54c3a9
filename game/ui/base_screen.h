#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/popup.h"
#include "game/ui/popups_config.h"
#include "game/ui/ui_event.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace flockguard {

class PopupBackground;

// Opens popups from the templates of PopupsConfig, each over a background of its own, and keeps
// both in parallel stacks (most recent on top). Opening never hides or replaces an open popup.
class BaseScreen : public engine::Behaviour {
  FG_REFLECTED(BaseScreen, engine::Behaviour)

 public:
  template <typename T>
  using OpenedCallback = std::function<void(T&)>;
  using CloseCallback = std::function<void()>;

  // Opens the popup whose template's root is named `popupName`, in the next frame. `onOpened`
  // gets the new popup before it starts; `onClose` runs once it is hidden. Unless
  // `skipBlackButton`, a tap on the background closes it; `needFast` plays its animations 100
  // times faster. Throws std::invalid_argument, before anything is made, when no template has
  // that name.
  template <typename T>
  void OpenPopup(std::string_view popupName, OpenedCallback<T> onOpened = {},
                 CloseCallback onClose = {}, bool skipBlackButton = false, bool needFast = false) {
    Open(PopupsConfig::Instance().GetPopup<T>(popupName), std::string(popupName),
         Opened<T>(std::move(onOpened)), std::move(onClose), skipBlackButton, needFast);
  }
  // The same with the first template of class T. Throws std::invalid_argument when none is.
  template <typename T>
  void OpenPopup(OpenedCallback<T> onOpened = {}, CloseCallback onClose = {},
                 bool skipBlackButton = false, bool needFast = false) {
    Open(PopupsConfig::Instance().GetPopup<T>(), T::StaticType().name(),
         Opened<T>(std::move(onOpened)), std::move(onClose), skipBlackButton, needFast);
  }

  // Close() / FastClose() of the top popup; nothing when none is open.
  void CloseCurrentPopup();
  void CloseCurrentFast();

  // Stack bookkeeping of a closing popup: pops the top popup and, unless that one was destroyed
  // already, the top background, which is told OnClose (ClosePopup) or destroyed (FastClose).
  void ClosePopup();
  void FastClose();

  // Most recent last.
  const std::vector<engine::Ref<Popup>>& CurrentPopups() const { return currentPopupsP_; }
  const std::vector<engine::Ref<PopupBackground>>& CurrentBackgrounds() const {
    return currentPanelsP_;
  }

  // The background made last by any screen; not cleared when it goes.
  static PopupBackground* CurrentBackground() { return currentBackground_.get(); }
  // The screen that popups opened by no screen close on: the level's screen makes itself that.
  static BaseScreen* DefaultScreen() { return defaultScreen_.get(); }
  // Raised after every popup is opened, by any screen.
  static UiEvent<Popup&>& PopupOpened();

  // The rectangle backgrounds and popups are made under.
  engine::Ref<engine::RectTransform> popupsParentToScale;

 protected:
  static void SetDefaultScreen(BaseScreen* screen) { defaultScreen_ = screen; }

 private:
  template <typename T>
  static OpenedCallback<Popup> Opened(OpenedCallback<T> onOpened) {
    if (!onOpened) return {};
    return [onOpened = std::move(onOpened)](Popup& popup) {
      if (T* typed = dynamic_cast<T*>(&popup)) onOpened(*typed);
    };
  }

  // Logs and does nothing for a null template (one found by name but of another class).
  void Open(std::shared_ptr<engine::Template> popupTemplate, std::string what,
            OpenedCallback<Popup> onOpened, CloseCallback onClose, bool skipBlackButton,
            bool needFast);
  engine::Routine Opening(std::shared_ptr<engine::Template> popupTemplate,
                          OpenedCallback<Popup> onOpened, CloseCallback onClose,
                          bool skipBlackButton, bool needFast);
  PopupBackground* MakeBackground();
  void PopBackground(bool destroy);

  std::vector<engine::Ref<Popup>> currentPopupsP_;
  std::vector<engine::Ref<PopupBackground>> currentPanelsP_;
  static inline engine::Ref<PopupBackground> currentBackground_;
  static inline engine::Ref<BaseScreen> defaultScreen_;
};

}  // namespace flockguard
