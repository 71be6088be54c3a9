/*
 * Stores two callables and asks them anew on every query, so the answers are never out of date.
 */
#include "game/camera_rig/rig_play_state.h"

#include <utility>

namespace flockguard {
namespace {

// A local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::function<bool()>& StartedQuery() {
  static std::function<bool()> query;
  return query;
}

std::function<bool()>& PausedQuery() {
  static std::function<bool()> query;
  return query;
}

}  // namespace

void RigPlayState::Connect(std::function<bool()> isStarted, std::function<bool()> isPaused) {
  StartedQuery() = std::move(isStarted);
  PausedQuery() = std::move(isPaused);
}

void RigPlayState::Disconnect() {
  // Null makes both functions empty; the queries test for that, as calling an empty std::function
  // throws.
  Connect(nullptr, nullptr);
}

bool RigPlayState::IsStarted() {
  return StartedQuery() && StartedQuery()();
}

bool RigPlayState::IsPaused() {
  return PausedQuery() && PausedQuery()();
}

}  // namespace flockguard
