#pragma once

#include <memory>
#include <vector>

#include "engine/platform/preference_store.h"
#include "game/persistence/saving_type.h"

namespace flockguard {

// Saves into the device's preference store, next to a registry of the keys it wrote:
// "ss.keysCount" (how many), "ss.<n>" (the key registered as n) and "ss i.<key>" (n, or -1 once
// the key was deleted).
class PrefsSavingType final : public ISavingType {
  FG_REFLECTED(PrefsSavingType, ISavingType)

 public:
  void SaveInt(std::string_view key, int value) override;
  void SaveFloat(std::string_view key, float value) override;
  void SaveText(std::string_view key, std::string_view value) override;
  int LoadInt(std::string_view key, int defaultValue) override;
  float LoadFloat(std::string_view key, float defaultValue) override;
  std::string LoadText(std::string_view key, std::string_view defaultValue) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::string LoadRaw(std::string_view key) override;
  void SaveRaw(std::string_view key, std::string_view value) override;
  std::vector<std::string> GetAllKeys() override;
  void BeginTransaction() override;
  void EndTransaction() override;

 private:
  static engine::PreferenceStore& Store();
  static void Register(std::string_view key);
  static int KeysCount();
  static void SetKeysCount(int count);

  // The open transactions, innermost last.
  std::vector<std::unique_ptr<engine::PreferenceStore::Transaction>> transactions_;
};

}  // namespace flockguard
