/*
 * Exposes a record's key and callback list to reflection under their member names.
 */
#include "game/framework/event_record.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(EventRecord) {
  type.Field("eventName", &EventRecord::eventName).Field("callback", &EventRecord::callback);
}

}  // namespace flockguard
