#pragma once

// Components and an asset that use every kind of field content files set.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/enum_table.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

enum class Mood { Calm, Nervous, Panicked };
FG_ENUM(Mood, Calm, Nervous, Panicked)

struct Waypoint {
  FG_RECORD(Waypoint)
  std::string label;
  float wait = 0;
};

class Palette : public Asset {
  FG_REFLECTED(Palette, Asset)

 public:
  std::string colourName;
  int shade = 0;
};

class Pen;

// Notes in Awake what its references point at, so tests see what Awake saw.
class Sheepdog : public Recorder {
  FG_REFLECTED(Sheepdog, Recorder)

 public:
  void Awake() override;

  float speed = 1;
  int barks = 0;
  std::string call = "come by";
  Mood mood = Mood::Calm;
  std::vector<Waypoint> route;
  Ref<Pen> pen;
  Ref<GameObject> flock;
  Ref<Transform> lookAt;
  std::shared_ptr<Palette> palette;
  std::shared_ptr<Palette> spare;

  // Not a field: "pen:<name> flock:<name> lookAt:<name>", "-" for an unset one.
  std::string seenInAwake;
};

class Pen : public Recorder {
  FG_REFLECTED(Pen, Recorder)

 public:
  void Awake() override;

  int capacity = 0;
  Ref<Sheepdog> keeper;

  // Not a field: "keeper:<name> children:<count>".
  std::string seenInAwake;
};

}  // namespace engine::test
