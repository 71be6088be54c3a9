/*
 * Keeps the player's skin record in memory and in the save system. Reads go through Data, which
 * loads the record on first use or creates it; setters copy it, change the copy and hand it to
 * Write, which updates memory and storage together. Selecting a skin also notifies listeners.
 */
#include "game/skins/skins_manager.h"

#include <algorithm>

#include "game/persistence/save_system.h"
#include "game/skins/skins_config.h"

namespace flockguard {

const SkinsManager::SaveData& SkinsManager::Data() {
  if (data_) return *data_;
  if (!SaveSystem::HasKey(kSavingKey)) {
    const int start = SkinsConfig::Instance().UnlockFromStartIndex;
    // A first run opens and selects the starting skin: a start of 2 stores opened {2}, progress 0
    // and selected 2.
    Write(SaveData{{start}, 0, start});
  }
  data_ = SaveSystem::Load(kSavingKey, SaveData{});
  return *data_;
}

void SkinsManager::Write(const SaveData& data) {
  data_ = data;
  SaveSystem::Save(kSavingKey, data);
}

int SkinsManager::SelectedSkinIndex() {
  return Data().SelectedIndex;
}

void SkinsManager::SetSelectedSkinIndex(int value) {
  SaveData data = Data();
  data.SelectedIndex = value;
  Write(data);
  // The skin is looked up only when someone listens, and after the record has been saved.
  if (SelectedSkinChange().size() > 0)
    SelectedSkinChange().Invoke(SkinsConfig::Instance().GetSkin(value));
}

std::shared_ptr<SkinData> SkinsManager::SelectedSkin() {
  return SkinsConfig::Instance().GetSkin(SelectedSkinIndex());
}

float SkinsManager::NextSkinProgress() {
  return Data().NextItemProgress;
}

void SkinsManager::SetNextSkinProgress(float value) {
  SaveData data = Data();
  data.NextItemProgress = value;
  Write(data);
}

bool SkinsManager::IsSkinOpen(int index) {
  const std::vector<int>& opened = Data().OpenedIndexes;
  return std::find(opened.begin(), opened.end(), index) != opened.end();
}

bool SkinsManager::IsAllSkinOpened(int skinCount) {
  const std::vector<int>& opened = Data().OpenedIndexes;
  return !opened.empty() && static_cast<int>(opened.size()) >= skinCount;
}

void SkinsManager::OpenSkin(int index) {
  if (IsSkinOpen(index)) return;
  SaveData data = Data();
  data.OpenedIndexes.push_back(index);
  Write(data);
}

Notification<const std::shared_ptr<SkinData>&>& SkinsManager::SelectedSkinChange() {
  static Notification<const std::shared_ptr<SkinData>&> event;
  return event;
}

void SkinsManager::Reset() {
  // Listeners stay subscribed; the next Data call reads storage again.
  data_.reset();
}

}  // namespace flockguard
