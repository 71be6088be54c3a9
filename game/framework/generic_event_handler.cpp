#include "game/framework/generic_event_handler.h"

namespace flockguard {

GenericEventHandler::TableMap& GenericEventHandler::Tables() {
  // Never destroyed, like the other tables of the bus.
  static TableMap* tables = new TableMap();
  return *tables;
}

}  // namespace flockguard
