/*
 * Ties one skin's widgets to the selection item on the same object. Awake looks that item up once,
 * InitView subscribes to it and Select triggers it, so Awake has to run before the other two have
 * an effect.
 */
#include "game/popups/skin_element.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/skins/skin_data.h"
#include "game/ui/selection_item.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinElement) {
  type.Field("_icon", &SkinElement::icon)
      .Field("_lock", &SkinElement::lockMark)
      .Field("_name", &SkinElement::nameText);
}

void SkinElement::Awake() {
  selection_ = gameObject().GetComponent<SelectionItem>();
}

void SkinElement::InitView(std::function<void()> selectedCallback) {
  // Without a callback or a selection item nothing is subscribed.
  if (!selectedCallback || !selection_) return;
  selection_->selected.AddListener(
      [callback = std::move(selectedCallback)](const engine::Argument&) { callback(); });
}

void SkinElement::UpdateView(const SkinData& data) {
  if (icon) icon->sprite = data.icon;
  if (!nameText) return;
  std::string name = data.Name();
  // Upper-cases a copy, byte by byte; the unsigned char parameter matters because std::toupper is
  // undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
  nameText->text = name;
}

void SkinElement::Select() {
  if (selection_) selection_->Select();
}

void SkinElement::SetOpened(bool opened) {
  if (lockMark) lockMark->SetActive(!opened);
}

}  // namespace flockguard
