#pragma once

#include <memory>

#include "game/unlocks/i_selected.h"

namespace flockguard {

class SkinData;

// Choosing a skin item puts its skin on: it becomes the skin store's selected skin. A skin the
// store does not list is never selected and cannot be put on.
class SkinSelect final : public ISelected {
  FG_REFLECTED(SkinSelect, ISelected)

 public:
  void Select() override;
  // Another item's choice replaces this one: there is nothing to take off.
  void Deselect() override {}
  bool IsSelected() const override;

  std::shared_ptr<SkinData> skin;
};

}  // namespace flockguard
