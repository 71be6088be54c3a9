// A scene document built object by object into a detached scene, as a scene load does.
#include <cstddef>
#include <cstdint>

#include "engine/assets/asset_database.h"
#include "engine/assets/document_builder.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/json.h"
#include "fuzz_folder.h"

namespace {

// Members are built in the order written: the folder has to exist before CopyContent can fill its
// path for the asset database.
struct Fixture {
  fuzz::FuzzFolder folder;
  engine::World world;
  engine::AssetDatabase assets{fuzz::CopyContent(folder.path())};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for the later ones, so the scene of each run has to leave
  // the shared world again.
  static Fixture fixture;
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const engine::JsonParseResult parsed = engine::ParseJson(fuzz::AsText(data, size), "fuzz.json");
  if (!parsed) return 0;

  engine::World& world = fixture.world;
  std::unique_ptr<engine::Scene> scene = world.CreateDetachedScene("fuzz", -1, "fuzz.json");
  {
    engine::World::CreationScope scope(world, *scene);
    engine::DocumentBuilder builder(world, fixture.assets, *parsed.value, "fuzz.json",
                                    engine::DocumentKind::Scene);
    if (builder.Begin()) {
      while (!builder.allBuilt())
        builder.BuildNext();
      builder.Finish();
    }
    // A failed build is discarded while the creation scope and the scene are still alive; the
    // scene itself goes after both scope and builder.
    if (builder.failed()) builder.Discard();
  }
  world.DiscardDetached(std::move(scene));
  return 0;
}
