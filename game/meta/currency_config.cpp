/*
 * Registers the currency list with the type system under the data name "UsedInGame".
 */
#include "game/meta/currency_config.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyConfig) {
  type.Field("UsedInGame", &CurrencyConfig::usedInGame);
}

}  // namespace flockguard
