/*
 * Passes the duty of ending a registration from token to token: a move leaves 0 behind, so the
 * source has nothing left to end.
 */
#include "game/analytics/track_token.h"

#include <utility>

#include "game/analytics/variable_tracker.h"

namespace flockguard {

TrackToken::TrackToken(TrackToken&& other) noexcept
    : key_(std::move(other.key_)), registration_(std::exchange(other.registration_, 0)) {}

TrackToken& TrackToken::operator=(TrackToken&& other) noexcept {
  if (this != &other) {
    // Ends what this token followed before, as its number is about to be overwritten.
    End();
    key_ = std::move(other.key_);
    registration_ = std::exchange(other.registration_, 0);
  }
  return *this;
}

void TrackToken::End() noexcept {
  if (registration_ == 0) return;
  // The number is zeroed before the call is entered, so a second End, or the destructor after it,
  // does nothing.
  VariableTracker::EndRegistration(key_, std::exchange(registration_, 0));
}

}  // namespace flockguard
