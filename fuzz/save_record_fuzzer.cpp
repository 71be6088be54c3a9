// A stored record read back by the save system from the text under its key, through the
// preference store and the backend SaveConfig names.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/log/log.h"
#include "engine/math/types.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "fuzz_folder.h"
#include "game/persistence/save_system.h"

namespace fuzz {

// Records of the shapes the game stores: lists, numbers, texts, vectors and nested records.
struct StoredItem {
  FG_RECORD(StoredItem)

 public:
  std::string Id;
  int Count = 0;
  bool Opened = false;
};

FG_DEFINE_TYPE(StoredItem) {
  type.Field("Id", &StoredItem::Id)
      .Field("Count", &StoredItem::Count)
      .Field("Opened", &StoredItem::Opened);
}

// Holds one member for each shape, so a single input text can exercise lists, numbers, a vector,
// an optional record, a list of records and a map together.
struct StoredProgress {
  FG_RECORD(StoredProgress)

 public:
  std::vector<int> OpenedIndexes;
  // This default and the -1 below differ from zero, so the fallback record is not simply all
  // zeroes.
  float NextItemProgress = 0.25f;
  int SelectedIndex = -1;
  double PlayedSeconds = 0;
  std::string Name;
  engine::Vector3 LastPosition{0.0f, 0.0f, 0.0f};
  std::optional<StoredItem> Current;
  std::vector<StoredItem> Items;
  std::map<std::string, int> Scores;
};

// Reflection knows the members by the names listed here, so a new one needs its own entry.
FG_DEFINE_TYPE(StoredProgress) {
  type.Field("OpenedIndexes", &StoredProgress::OpenedIndexes)
      .Field("NextItemProgress", &StoredProgress::NextItemProgress)
      .Field("SelectedIndex", &StoredProgress::SelectedIndex)
      .Field("PlayedSeconds", &StoredProgress::PlayedSeconds)
      .Field("Name", &StoredProgress::Name)
      .Field("LastPosition", &StoredProgress::LastPosition)
      .Field("Current", &StoredProgress::Current)
      .Field("Items", &StoredProgress::Items)
      .Field("Scores", &StoredProgress::Scores);
}

namespace {

constexpr const char* kKey = "Progress";

// Makes its store the one Preferences uses for as long as it lives. The members are ready before
// the constructor body runs, so the folder exists when the config is written.
struct Fixture {
  Fixture() {
    const std::filesystem::path config = folder.path() / "Resources/Configs/SaveConfig.json";
    std::filesystem::create_directories(config.parent_path());
    // Selects the preference backend, so that a load reads the store this fixture opened. The
    // temporary stream closes the file at the end of the statement.
    std::ofstream(config)
        << R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})";
    engine::Preferences::Use(store.get());
  }
  // Runs before the members are destroyed, so Preferences lets go of the store while it still
  // exists.
  ~Fixture() { engine::Preferences::Use(nullptr); }

  FuzzFolder folder;
  engine::AssetDatabase assets{folder.path()};
  // Declared after `folder` because its file lies in there; it is therefore closed before the
  // folder is removed.
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for the whole process, so later inputs overwrite the same
  // key in the same store.
  static fuzz::Fixture fixture;
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  // Without an open store no input would reach the reader, so the run stops loudly.
  if (!fixture.store) __builtin_trap();
  // Built with an explicit length, so NUL bytes inside the input are kept and take part in the
  // comparison at the end.
  const std::string text(fuzz::AsText(data, size));
  fixture.store->SetString(fuzz::kKey, text);

  const fuzz::StoredProgress fallback;
  const fuzz::StoredProgress loaded = flockguard::SaveSystem::Load(fuzz::kKey, fallback);
  (void)loaded;
  // Reading never changes what is stored.
  if (fixture.store->GetString(fuzz::kKey) != text) __builtin_trap();
  return 0;
}
