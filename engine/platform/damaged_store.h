#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/store_problem.h"

struct sqlite3_value;

namespace engine {

// What is done with a preference file that SQLite finds damaged: it is kept, under a new name,
// and whatever rows can still be read from it go into a fresh store (store_replacement.h).

struct SqliteValueDeleter {
  void operator()(sqlite3_value* value) const;
};
using SqliteValue = std::unique_ptr<sqlite3_value, SqliteValueDeleter>;

struct SalvagedRow {
  std::string key;
  std::int64_t kind = 0;
  SqliteValue value;  // as stored, so that kinds this build does not know survive too
};

// Which of a store file's -wal and -shm companions exist. Taken before the file is opened, so that
// the ones opening it made (empty, or derived from the file alone) can be removed again.
struct CompanionSnapshot {
  bool log = false;
  bool index = false;
};
CompanionSnapshot SnapshotCompanions(const std::filesystem::path& file);
void RemoveCompanionsMadeSince(const std::filesystem::path& file, CompanionSnapshot before);

// The -wal, -shm and -journal files SQLite keeps beside a store `file`.
std::array<std::filesystem::path, 3> CompanionsOf(const std::filesystem::path& file);

// Keeps `file` under the new name "<file>.damaged-<UTC time>" beside it, never replacing an
// existing file, with its -wal, -shm and -journal companions under that name too so that SQLite
// still pairs them with it. The files get the new name as a second one (a hard link), so `file`
// stays where it is until its replacement takes its place; where the file system has no hard
// links they are renamed instead. The new name, or nothing with `problem` set.
std::optional<std::filesystem::path> KeepDamagedStoreAside(const std::filesystem::path& file,
                                                           StoreProblem& problem);

// Every row of the preferences table SQLite can still read from the store in `file`, opened
// read-only so that nothing in it changes. Where its log cannot be read (no index for it can be
// made on a full disk or in a folder that cannot be written), the file is read without it.
std::vector<SalvagedRow> SalvagePreferenceRows(const std::filesystem::path& file);

}  // namespace engine
