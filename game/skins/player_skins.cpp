/*
 * Steps a cursor through the skin containers and makes the look it stops on the stored choice if
 * that look is unlocked. selectedIndex is the cursor and may rest on a locked look, while
 * GlobalParameters holds the ID of the choice, so the two can differ. NextSkin and PreviousSkin
 * move the cursor and then share UpdateSelected.
 */
#include "game/skins/player_skins.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/global_parameters.h"

namespace flockguard {

FG_DEFINE_TYPE(PlayerSkins) {
  type.Field("containers", &PlayerSkins::containers)
      .Field("allDeactivateObjects", &PlayerSkins::allDeactivateObjects)
      .Field("selectedIndex", &PlayerSkins::selectedIndex)
      .Method("NextSkin", &PlayerSkins::NextSkin)
      .Method("PreviousSkin", &PlayerSkins::PreviousSkin)
      .Method("UpdateSelected", &PlayerSkins::UpdateSelected)
      .Method("SetActiveSkin", &PlayerSkins::SetActiveSkin);
}

void PlayerSkins::Awake() {
  instance_ = this;
}

// Returns a pointer into containers, valid until the vector changes; with duplicate IDs the first
// one wins.
const SkinContainer* PlayerSkins::Chosen() const {
  const int chosen = GlobalParameters::SkinID();
  for (const SkinContainer& container : containers) {
    if (container.ID == chosen) return &container;
  }
  return nullptr;
}

void PlayerSkins::Start() {
  if (containers.empty()) {
    engine::Log::Error("PlayerSkins on '{}' has no skin containers", gameObject().name());
    return;
  }
  if (Chosen() == nullptr) {
    selectedIndex = 0;
    GlobalParameters::SetSkinID(containers.front().ID);
  }
  // Subtracting the start of the array turns the pointer into an index: the third container gives
  // 2.
  selectedIndex = static_cast<int>(Chosen() - containers.data());
}

void PlayerSkins::NextSkin() {
  if (containers.empty()) return;
  // Wraps past the end: with 3 containers, index 2 goes to 0.
  selectedIndex = selectedIndex + 1 >= static_cast<int>(containers.size()) ? 0 : selectedIndex + 1;
  UpdateSelected();
}

void PlayerSkins::PreviousSkin() {
  if (containers.empty()) return;
  // Wraps the other way: with 3 containers, index 0 goes to 2.
  selectedIndex =
      selectedIndex - 1 < 0 ? static_cast<int>(containers.size()) - 1 : selectedIndex - 1;
  UpdateSelected();
}

void PlayerSkins::UpdateSelected() {
  if (containers.empty()) return;
  // Hiding comes first, since the look shown next may use objects from the same list.
  SetActiveSkin();
  ApplySelected();
}

void PlayerSkins::SetActiveSkin() {
  for (const engine::Ref<engine::GameObject>& object : allDeactivateObjects) {
    if (engine::GameObject* target = object.get()) target->SetActive(false);
  }
}

const SkinContainer& PlayerSkins::GetSkinData(int& index) const {
  index = selectedIndex;
  // at throws std::out_of_range when the index matches no container, as with an empty list.
  return containers.at(static_cast<std::size_t>(selectedIndex));
}

void PlayerSkins::ApplySelected() {
  const SkinContainer& selected = containers.at(static_cast<std::size_t>(selectedIndex));
  if (!selected.isLocked()) {
    GlobalParameters::SetSkinID(selected.ID);
    selected.Activate();
    return;
  }
  if (const SkinContainer* chosen = Chosen()) chosen->Activate();
}

}  // namespace flockguard
