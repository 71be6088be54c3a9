/*
 * Keeps a currency's count in the save store under a key made from the asset's file name. Count
 * reads the store on every call, and SetCount saves and then tells listeners the difference.
 */
#include "game/meta/currency.h"

#include <filesystem>
#include <utility>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "game/meta/count_arithmetic.h"
#include "game/persistence/save_system.h"

namespace flockguard {

FG_DEFINE_TYPE(Currency) {
  type.Field("StartCount", &Currency::startCount).Field("ShopIcon", &Currency::shopIcon);
}

std::string Currency::Name() const {
  // A path ending in "Gems.asset" gives "Gems" and the key "Currency.Gems", so renaming the file
  // loses sight of the saved count.
  return std::filesystem::path(path()).stem().string();
}

std::string Currency::PrefsKey() const {
  return "Currency." + Name();
}

int Currency::Count() const {
  const std::string key = PrefsKey();
  // For a startCount of 100, an unreadable value gives 100 here and 101 when asked again with 100
  // ^ 1 = 101; a stored 100 gives 100 both times.
  const int count = SaveSystem::Load(key, startCount);
  // Only a value that is no 32-bit integer makes the store give the default back unasked.
  if (count == startCount && SaveSystem::HasKey(key) &&
      SaveSystem::Load(key, startCount ^ 1) != count)
    ReportUnreadable(key);
  return count;
}

void Currency::SetCount(int value) {
  if (value < 0) value = 0;
  // Read before the save, which replaces the old count: going from 100 to 70 reports -30.
  const int before = Count();
  SaveSystem::Save(PrefsKey(), value);
  InvokeCountChangeEvent(SubtractCounts(value, before));
}

void Currency::InvokeCountChangeEvent(int different) {
  if (countChanged_.HasListeners()) countChanged_.Invoke(different);
}

void Currency::ReportUnreadable(const std::string& key) const {
  // Count may be called often, so the error is logged once per object.
  if (std::exchange(reportedUnreadable_, true)) return;
  engine::Log::Error(
      "Currency '{}': the stored value under '{}' is not a count ('{}'); {} is used "
      "until the count is set again",
      Name(), key, SaveSystem::LoadRaw(key), startCount);
}

}  // namespace flockguard
