// A content file loaded through the asset database; a template is then built as the validator
// builds it.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/assets/document_builder.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "fuzz_folder.h"

namespace {

constexpr const char* kInputPath = "fuzz/input.json";

// Members are built in this order: the folder must exist before the content is copied into it, and
// the copy before the database opens it. Destruction runs in reverse, so the folder is removed
// last.
struct Fixture {
  fuzz::FuzzFolder folder;
  engine::World world;
  std::filesystem::path content = fuzz::CopyContent(folder.path());
  engine::AssetDatabase assets{content};
};

void BuildTemplate(Fixture& fixture, const engine::Template& source) {
  engine::World& world = fixture.world;
  std::unique_ptr<engine::Scene> scratch = world.CreateDetachedScene(kInputPath, -1, kInputPath);
  {
    // The inner block ends the builder and the creation scope before the scene they work on is
    // discarded.
    engine::World::CreationScope scope(world, *scratch);
    engine::DocumentBuilder builder(world, fixture.assets, source.document(), kInputPath,
                                    engine::DocumentKind::Template);
    // Finish runs only after a successful Begin, Discard in both cases.
    if (builder.Begin()) {
      while (!builder.allBuilt())
        builder.BuildNext();
      builder.Finish();
    }
    builder.Discard();
  }
  world.DiscardDetached(std::move(scratch));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const std::filesystem::path file = fixture.content / kInputPath;
  // An ofstream does not create missing folders.
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are on file before
  // Load. Truncation removes the rest of a longer earlier input.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // Each input is a new file at the same path.
  fixture.assets.Clear();
  std::vector<std::string> problems;
  const std::shared_ptr<engine::Reflected> loaded =
      fixture.assets.Load(kInputPath, engine::Asset::StaticType(), problems);
  // A failed load or another kind of asset gives null here, and the run ends normally.
  if (const auto* source = dynamic_cast<const engine::Template*>(loaded.get()))
    BuildTemplate(fixture, *source);
  return 0;
}
