#pragma once

#include <memory>
#include <optional>

#include "game/framework/notification.h"
#include "game/skins/skins_save_data.h"

namespace flockguard {

class SkinData;

// Which skins the player has opened and which one is selected, in one record stored under
// "Skins" and kept in memory for the run. Every change writes the whole record.
class SkinsManager {
 public:
  SkinsManager() = delete;
  using SaveData = SkinsSaveData;

  static constexpr const char* kSavingKey = "Skins";

  static int SelectedSkinIndex();
  // Not checked against the slots or the opened skins; listeners hear the skin of that index.
  static void SetSelectedSkinIndex(int value);
  static std::shared_ptr<SkinData> SelectedSkin();
  static float NextSkinProgress();
  static void SetNextSkinProgress(float value);

  static bool IsSkinOpen(int index);
  static bool IsAllSkinOpened(int skinCount);
  // Opening does not select; an index opened already writes nothing.
  static void OpenSkin(int index);

  static Notification<const std::shared_ptr<SkinData>&>& SelectedSkinChange();

  // Forgets the in-memory record, as a restart of the game does.
  static void Reset();

 private:
  static const SaveData& Data();
  static void Write(const SaveData& data);

  static inline std::optional<SaveData> data_;
};

}  // namespace flockguard
