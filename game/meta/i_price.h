#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What something costs, picked by the designer: whether it can be paid now, and paying it.
class IPrice : public engine::Reflected {
  FG_REFLECTED(IPrice, engine::Reflected)

 public:
  virtual bool IsCanBuy() const = 0;
  // Pays without testing first; callers test IsCanBuy.
  virtual void Buy() = 0;
};

}  // namespace flockguard
