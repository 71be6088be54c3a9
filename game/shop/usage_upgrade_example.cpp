/*
 * Logs the damage of the current step of two upgrade chains, one from a MonoUpgrades on the same
 * object and one from a shop item. Awake builds a typed container over each source, Start logs the
 * current records, and OnEnable subscribes the log functions to later steps until OnDisable ends
 * that. Awake has to come before OnEnable, which skips a container that is still null.
 */
#include "game/shop/usage_upgrade_example.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/shop/shop_item.h"
#include "game/upgrades/mono_upgrades.h"

namespace flockguard {

FG_DEFINE_TYPE(UsageUpgradeExample) {
  type.Field("ScriptableUpgrades", &UsageUpgradeExample::scriptableUpgrades)
      .Method("UpgradeMono", &UsageUpgradeExample::UpgradeMono)
      .Method("UpgradeScriptable", &UsageUpgradeExample::UpgradeScriptable)
      .Method("BuyScriptableUpgrade", &UsageUpgradeExample::BuyScriptableUpgrade);
}

void UsageUpgradeExample::Awake() {
  if (MonoUpgrades* mono = gameObject().GetComponent<MonoUpgrades>()) {
    mono_ = mono;
    monoUpgrades_ = mono->GetContainer<UpgradeExample>();
  }
  // GetContainer throws std::bad_cast when a step of the item is not an UpgradeExample.
  if (scriptableUpgrades) scriptableContainer_ = scriptableUpgrades->GetContainer<UpgradeExample>();
}

void UsageUpgradeExample::Start() {
  if (scriptableContainer_) {
    if (const UpgradeExample* current = scriptableContainer_->TypedCurrentUpgrade())
      LogScriptable(*current);
  }
  // The reference is tested along with the container, because the container looks into a component
  // that may be gone by now.
  if (mono_ && monoUpgrades_) {
    if (const UpgradeExample* current = monoUpgrades_->TypedCurrentUpgrade()) LogMono(*current);
  }
}

void UsageUpgradeExample::OnEnable() {
  if (monoUpgrades_) monoListening_ = monoUpgrades_->TypedUpgraded().Add(&LogMono);
  if (scriptableContainer_)
    scriptableListening_ = scriptableContainer_->TypedUpgraded().Add(&LogScriptable);
}

void UsageUpgradeExample::OnDisable() {
  monoListening_.Invoke();
  scriptableListening_.Invoke();
}

void UsageUpgradeExample::UpgradeMono() {
  if (mono_ && monoUpgrades_)
    monoUpgrades_->SetCurrentUpgradeIndex(monoUpgrades_->CurrentUpgradeIndex() + 1);
}

void UsageUpgradeExample::UpgradeScriptable() {
  if (scriptableContainer_)
    scriptableContainer_->SetCurrentUpgradeIndex(scriptableContainer_->CurrentUpgradeIndex() + 1);
}

void UsageUpgradeExample::BuyScriptableUpgrade() {
  // This goes through the item's own purchase and its price, where UpgradeScriptable asks for the
  // next index directly.
  if (scriptableUpgrades) scriptableUpgrades->TryBuy();
}

void UsageUpgradeExample::LogMono(const UpgradeExample& record) {
  engine::Log::Info("current mono Damage equal: {}", record.damage);
}

void UsageUpgradeExample::LogScriptable(const UpgradeExample& record) {
  engine::Log::Info("current scriptable Damage equal: {}", record.damage);
}

}  // namespace flockguard
