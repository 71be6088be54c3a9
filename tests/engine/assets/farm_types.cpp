/*
 * Registers the fields of the test types under the names content files use, and has the two
 * components note their references in Awake. The note is taken before Recorder::Awake is called.
 * seenInAwake is registered for neither type, so content cannot set it.
 */
#include "farm_types.h"

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace engine::test {
namespace {

template <typename T>
std::string NameOf(const Ref<T>& ref) {
  // The name is read only through a set reference.
  return ref ? ref->name() : "-";
}

}  // namespace

FG_DEFINE_TYPE(Waypoint) {
  type.Field("label", &Waypoint::label).Field("wait", &Waypoint::wait);
}

FG_DEFINE_TYPE(Palette) {
  type.Field("colourName", &Palette::colourName).Field("shade", &Palette::shade);
}

FG_DEFINE_TYPE(Sheepdog) {
  type.Field("speed", &Sheepdog::speed)
      .Field("barks", &Sheepdog::barks)
      .Field("call", &Sheepdog::call)
      .Field("mood", &Sheepdog::mood)
      .Field("route", &Sheepdog::route)
      .Field("pen", &Sheepdog::pen)
      .Field("flock", &Sheepdog::flock)
      .Field("lookAt", &Sheepdog::lookAt)
      .Field("palette", &Sheepdog::palette)
      .Field("spare", &Sheepdog::spare);
}

FG_DEFINE_TYPE(Pen) {
  type.Field("capacity", &Pen::capacity).Field("keeper", &Pen::keeper);
}

void Sheepdog::Awake() {
  seenInAwake =
      fmt::format("pen:{} flock:{} lookAt:{}", NameOf(pen), NameOf(flock), NameOf(lookAt));
  Recorder::Awake();
}

void Pen::Awake() {
  // For a copy of the flock template this gives "keeper:Leader children:1".
  seenInAwake = fmt::format("keeper:{} children:{}", NameOf(keeper), transform().childCount());
  Recorder::Awake();
}

}  // namespace engine::test
