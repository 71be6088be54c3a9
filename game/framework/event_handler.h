#pragma once

#include "game/framework/event_tables.h"

namespace flockguard {

// Holds one table of the bus, made on its first subscription and never destroyed, so that a
// token disposed late (even while statics are destroyed) still finds it.
template <typename Table>
class EventHandler {
 public:
  // Null until the first subscription.
  static Table* Find() { return Slot(); }
  static Table& Get() {
    Table*& table = Slot();
    if (table == nullptr) table = new Table();
    return *table;
  }

 private:
  static Table*& Slot() {
    static Table* table = nullptr;
    return table;
  }
};

using SingleEventHandler = EventHandler<SingleEvent>;
using ObjectArgsHandler = EventHandler<ObjectArgsEvent>;
using DynamicArgHandler = EventHandler<DynamicArgEvent>;
using DynamicArgsHandler = EventHandler<DynamicArgsEvent>;

}  // namespace flockguard
