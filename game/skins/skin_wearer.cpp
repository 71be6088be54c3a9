/*
 * Puts the selected skin's material and accessory on a character and swaps them when the selection
 * changes. Awake records the original materials, dresses the character and then subscribes; Start
 * dresses it again. Each path ends in Wear, which uses worn_ to tell a new skin from a repeat.
 */
#include "game/skins/skin_wearer.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinWearer) {
  type.Field("_body", &SkinWearer::body).Field("_accessoryAnchor", &SkinWearer::accessoryAnchor);
}

void SkinWearer::Awake() {
  // Recorded before the first Wear, which may overwrite them. An empty renderer still adds a null,
  // so modelled_[i] keeps matching body[i].
  for (const engine::Ref<engine::Renderer>& renderer : body)
    modelled_.push_back(renderer ? renderer->sharedMaterial() : nullptr);
  WearSelected();
  subscription_ =
      SkinsManager::SelectedSkinChange().Add([this](const std::shared_ptr<SkinData>& skin) {
        if (skin) Wear(*skin);
      });
}

void SkinWearer::Start() {
  WearSelected();
}

void SkinWearer::WearSelected() {
  if (const std::shared_ptr<SkinData> selected = SkinsManager::SelectedSkin()) Wear(*selected);
}

void SkinWearer::OnDestroy() {
  subscription_.Invoke();
}

SkinWearer::~SkinWearer() {
  subscription_.Invoke();
}

void SkinWearer::Wear(const SkinData& skin) {
  // Put on again at the first frame too, over a material a unit's kind gave the body; a skin
  // without one gives back the modelled materials only when another skin had replaced them.
  const bool restore = !skin.bodyMaterial && worn_ != nullptr && worn_->bodyMaterial;
  for (std::size_t i = 0; i < body.size() && i < modelled_.size(); ++i) {
    if (!body[i]) continue;
    if (skin.bodyMaterial) body[i]->set_sharedMaterial(skin.bodyMaterial);
    if (restore) body[i]->set_sharedMaterial(modelled_[i]);
  }
  // A repeat of the same skin stops here: its material has been set again above, but the accessory
  // already made is kept.
  if (worn_ == &skin) return;
  worn_ = &skin;
  if (accessory_) engine::DestroyImmediate(accessory_.get());
  accessory_ = nullptr;
  if (skin.accessory) {
    // Without an anchor the accessory hangs from the wearer's own transform.
    engine::Transform* anchor = accessoryAnchor ? accessoryAnchor.get() : &transform();
    accessory_ = engine::Instantiate(*skin.accessory, anchor);
  }
}

}  // namespace flockguard
