#pragma once

#include <string>
#include <string_view>

#include "game/ui/popup.h"

namespace flockguard {

// The first-start consent to the terms of use ("LicensePopup"): accepting stores 1 under
// "LicenseAccept"; leaving quits without storing anything.
class LicensePopup final : public Popup {
  FG_REFLECTED(LicensePopup, Popup)

 public:
  static constexpr std::string_view LicenseAcceptKey = "LicenseAccept";

  // Plays "Click", opens URL in the device's browser.
  void OpenURL();
  // Plays "Click", stores 1 under "LicenseAccept", Close().
  void Accept();
  // Quits the application.
  void Exit();

  // The terms of use.
  std::string url;

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

}  // namespace flockguard
