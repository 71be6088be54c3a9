#pragma once

#include <string>
#include <utility>

namespace bench {

// One figure beside its peer: two benchmarks of the same program doing the same work.
struct Comparison {
  Comparison(std::string label_, std::string subject_, std::string peer_, std::string counter_ = {},
             std::string unit_ = "ns")
      : label(std::move(label_)),
        subject(std::move(subject_)),
        peer(std::move(peer_)),
        counter(std::move(counter_)),
        unit(std::move(unit_)) {}

  std::string label;
  std::string subject;  // benchmark names
  std::string peer;
  std::string counter;  // a user counter to compare; empty for the time per iteration
  std::string unit;
};

}  // namespace bench
