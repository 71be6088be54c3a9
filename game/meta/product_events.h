#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What a product on a scene object tells the designer's wiring.
struct ProductEvents {
  FG_RECORD(ProductEvents)

  engine::CallbackList buy;
  engine::CallbackList cannotBuy;
  engine::CallbackList canBuy;
};

}  // namespace flockguard
