/*
 * Passes the play and win counters through StoredDouble, so nothing is cached here; a counter that
 * was never saved reads as 0.
 */
#include "game/meta/player_stats.h"

#include "game/meta/stored_double.h"

namespace flockguard {

double PlayerStats::PlaysCount() {
  return StoredDouble::Load(kPlaysCountKey, 0);
}

void PlayerStats::SetPlaysCount(double value) {
  StoredDouble::Save(kPlaysCountKey, value);
}

double PlayerStats::WinsCount() {
  return StoredDouble::Load(kWinsCountKey, 0);
}

void PlayerStats::SetWinsCount(double value) {
  StoredDouble::Save(kWinsCountKey, value);
}

}  // namespace flockguard
