/*
 * Shows or hides its game object as the selected skin changes: Awake subscribes, Start applies the
 * current selection once, and both teardown paths invoke the subscription.
 */
#include "game/skins/skin_variant.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinVariant) {
  type.Field("_attachedSkin", &SkinVariant::attachedSkin);
}

void SkinVariant::Awake() {
  subscription_ = SkinsManager::SelectedSkinChange().Add(
      [this](const std::shared_ptr<SkinData>& skin) { Apply(skin); });
}

void SkinVariant::Start() {
  Apply(SkinsConfig::Instance().GetSkin(SkinsManager::SelectedSkinIndex()));
}

void SkinVariant::OnDestroy() {
  subscription_.Invoke();
}

SkinVariant::~SkinVariant() {
  subscription_.Invoke();
}

void SkinVariant::Apply(const std::shared_ptr<SkinData>& selected) {
  // Compares the shared pointers, so a different SkinData object with equal contents counts as
  // another skin.
  gameObject().SetActive(selected == attachedSkin);
}

}  // namespace flockguard
