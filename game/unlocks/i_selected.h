#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What choosing a shop item chooses (a skin to wear), picked by the designer.
class ISelected : public engine::Reflected {
  FG_REFLECTED(ISelected, engine::Reflected)

 public:
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual bool IsSelected() const = 0;
};

}  // namespace flockguard
