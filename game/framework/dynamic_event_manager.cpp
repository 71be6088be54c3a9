/*
 * Routes removal and raising to one of two tables, chosen by overload: single values or arrays.
 * Both look the table up with Find, so before the first subscription they do nothing and create no
 * table.
 */
#include "game/framework/dynamic_event_manager.h"

namespace flockguard {

void DynamicEventManager::Remove(std::string_view key, const DynamicArgCallback& callback) {
  if (DynamicArgEvent* table = DynamicArgHandler::Find()) table->Remove(key, callback);
}

void DynamicEventManager::Remove(std::string_view key, const DynamicArgsCallback& callback) {
  if (DynamicArgsEvent* table = DynamicArgsHandler::Find()) table->Remove(key, callback);
}

void DynamicEventManager::Invoke(std::string_view key, const std::any& value) {
  if (DynamicArgEvent* table = DynamicArgHandler::Find()) table->Invoke(key, value);
}

void DynamicEventManager::Invoke(std::string_view key, const ObjectArgs& args) {
  if (DynamicArgsEvent* table = DynamicArgsHandler::Find()) table->Invoke(key, args);
}

}  // namespace flockguard
