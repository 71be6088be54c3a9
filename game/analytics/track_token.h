#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace flockguard {

// What VariableTracker::StartTrack hands back: dropping it (or End) stops the following, so a
// followed value never outlives the object that raises it. A key ended by EndTrack, or followed
// again since, is left alone.
class [[nodiscard]] TrackToken {
 public:
  TrackToken() = default;  // follows nothing
  TrackToken(TrackToken&& other) noexcept;
  TrackToken& operator=(TrackToken&& other) noexcept;
  TrackToken(const TrackToken&) = delete;
  TrackToken& operator=(const TrackToken&) = delete;
  ~TrackToken() { End(); }

  void End() noexcept;
  const std::string& key() const { return key_; }

 private:
  friend class VariableTracker;
  TrackToken(std::string key, std::uint64_t registration)
      : key_(std::move(key)), registration_(registration) {}

  std::string key_;
  std::uint64_t registration_ = 0;  // 0: nothing to end
};

}  // namespace flockguard
