/*
 * Forwards each call to the table for its kind of callback, without argument or with an array. Add
 * goes through Get, which makes the table on first use; Remove and Invoke go through Find and do
 * nothing while there is none.
 */
#include "game/framework/event_manager.h"

namespace flockguard {

DisposeContainer EventManager::Add(std::string_view key, EventCallback<> callback) {
  return SingleEventHandler::Get().Add(key, std::move(callback));
}

DisposeContainer EventManager::Add(std::string_view key, ObjectArgsCallback callback) {
  return ObjectArgsHandler::Get().Add(key, std::move(callback));
}

void EventManager::Remove(std::string_view key, const EventCallback<>& callback) {
  if (SingleEvent* table = SingleEventHandler::Find()) table->Remove(key, callback);
}

void EventManager::Remove(std::string_view key, const ObjectArgsCallback& callback) {
  if (ObjectArgsEvent* table = ObjectArgsHandler::Find()) table->Remove(key, callback);
}

void EventManager::Invoke(std::string_view key) {
  if (SingleEvent* table = SingleEventHandler::Find()) table->Invoke(key);
}

// Callbacks added through DynamicEventManager sit in another table and are not reached.
void EventManager::Invoke(std::string_view key, const ObjectArgs& args) {
  if (ObjectArgsEvent* table = ObjectArgsHandler::Find()) table->Invoke(key, args);
}

}  // namespace flockguard
