/*
 * Holds the step records of a chain and moves a current index through them, relying on
 * UpgradeIndex both to check content and to bound each new index.
 */
#include "game/upgrades/mono_upgrades.h"

#include "engine/reflect/type_builder.h"
#include "game/upgrades/upgrade_index.h"

namespace flockguard {

FG_DEFINE_TYPE(MonoUpgrades) {
  type.Field("Upgrades", &MonoUpgrades::upgrades)
      .Field("IsLoopedUpgrades", &MonoUpgrades::isLoopedUpgrades)
      .Check([](const MonoUpgrades& holder) {
        return UpgradeIndex::ChainProblem(static_cast<int>(holder.upgrades.size()),
                                          holder.isLoopedUpgrades);
      });
}

std::vector<Upgrade*> MonoUpgrades::Upgrades() const {
  // The pointers are borrowed: the holder keeps ownership of the records.
  std::vector<Upgrade*> records;
  for (const std::unique_ptr<Upgrade>& upgrade : upgrades)
    records.push_back(upgrade.get());
  return records;
}

void MonoUpgrades::SetCurrentUpgradeIndex(int value) {
  // With four steps, 5 becomes 3 when not looped; looped, 3 wraps over a span of 3 to 0.
  currentUpgradeIndex_ =
      UpgradeIndex::Bound(value, static_cast<int>(upgrades.size()), isLoopedUpgrades);
  // An empty chain keeps index 0 but has no record, so nothing is announced.
  if (Upgrade* current = CurrentUpgrade()) upgraded_.Invoke(*current);
}

Upgrade* MonoUpgrades::CurrentUpgrade() const {
  // A negative index would turn into a huge unsigned one, so the single comparison below covers
  // both ends.
  const auto index = static_cast<std::size_t>(currentUpgradeIndex_);
  return index < upgrades.size() ? upgrades[index].get() : nullptr;
}

}  // namespace flockguard
