#include "engine/platform/preference_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/damaged_store.h"
#include "engine/platform/sqlite_statement.h"

namespace engine {
namespace {

// Numbers in the `kind` column; they are part of the file format.
constexpr int kIntKind = 1;
constexpr int kFloatKind = 2;
constexpr int kTextKind = 3;

// The layout this code writes, kept in PRAGMA user_version.
constexpr int kFormatVersion = 1;

// `value` holds an integer, the bits of a float, or text. A float goes in as its 32 bits, which
// keep every NaN; SQLite would turn a NaN REAL into NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID;";

// WAL with synchronous=NORMAL: a commit has written its frames to the log file (the OS page cache)
// before sqlite3_step returns, so a process that is killed or crashes right after a write keeps
// it. The log is synced at checkpoints only, so a power cut may roll back the last few writes,
// never corrupt the file. FULL would add an fsync to every write (about 20 times the cost of the
// write in prefs_bench, more on phone flash) for a power-loss guarantee preferences do not need.
constexpr const char* kSynchronousMode = "PRAGMA synchronous = NORMAL;";

// Every stored row; also the check that the table has the columns this code reads.
constexpr const char* kSelectRows = "SELECT key, kind, value FROM preferences;";

// Another instance of the game may be writing the same file.
constexpr int kBusyTimeoutMs = 1000;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
              : std::string();
}

// An empty view may have no data pointer, which SQLite would take for NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

// What SQLite reports for a file that is no database, or one whose pages do not add up.
bool IsDamage(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  Log::Warning("Preferences: no home folder known, keeping them under the working folder");
  return std::filesystem::current_path();
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  const CompanionSnapshot companions = SnapshotCompanions(file);
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(file));
  std::string damage;
  Opening opening = store->Connect(damage);
  if (opening == Opening::Ready) opening = store->LoadValues(damage);
  switch (opening) {
    case Opening::Ready:
      return store;
    case Opening::Failed:
      return nullptr;
    case Opening::Damaged:
      // Closed first, without moving the log into the file: the connection holds it.
      sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      store.reset();
      RemoveCompanionsMadeSince(file, companions);
      return ReplaceDamaged(file, damage);
  }
  return nullptr;
}

std::unique_ptr<PreferenceStore> PreferenceStore::ReplaceDamaged(const std::filesystem::path& file,
                                                                 const std::string& damage) {
  std::string error;
  const std::optional<std::filesystem::path> moved = MoveDamagedStoreAside(file, error);
  if (!moved) {
    Log::Error("Preferences: {} is damaged ({}) and is left as it is, without preferences: {}",
               file.string(), damage, error);
    return nullptr;
  }
  const std::vector<SalvagedRow> rows = SalvagePreferenceRows(*moved);

  std::unique_ptr<PreferenceStore> store(new PreferenceStore(file));
  std::string freshDamage;
  if (store->Connect(freshDamage) != Opening::Ready) {
    Log::Error("Preferences: {} was damaged ({}) and moved to {}; no fresh store could be made",
               file.string(), damage, moved->string());
    return nullptr;
  }
  const std::size_t restored = store->Restore(rows);
  if (store->LoadValues(freshDamage) != Opening::Ready) return nullptr;
  Log::Error(
      "Preferences: {} was damaged ({}); moved it to {} and started a fresh store with the {} "
      "value(s) that could still be read from it",
      file.string(), damage, moved->string(), restored);
  return store;
}

std::filesystem::path PreferenceStore::DefaultPath(std::string_view appName) {
  const std::filesystem::path fileName = "prefs.sqlite3";
  // Relative values of XDG variables are to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME");
      data && std::filesystem::path(data).is_absolute()) {
    return std::filesystem::path(data) / appName / fileName;
  }
  return HomeFolder() / ".local" / "share" / appName / fileName;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  sqlite3_close(db_);
}

PreferenceStore::Opening PreferenceStore::Connect(std::string& damage) {
  const auto fail = [this](std::string_view what) {
    Log::Error("Preferences: cannot {} {}: {}", what, file_.string(),
               db_ ? sqlite3_errmsg(db_) : "out of memory");
    return Opening::Failed;
  };

  if (const auto folder = file_.parent_path(); !folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      Log::Error("Preferences: cannot create folder {} for {}: {}", folder.string(), file_.string(),
                 error.message());
      return Opening::Failed;
    }
  }
  if (sqlite3_open_v2(file_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    return fail("open");
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file is found sound, closing must not checkpoint the log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Checking the file first finds one that is damaged or no database before anything writes to
  // it. The quick check reads every page (a few milliseconds for a store of preferences).
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &raw, nullptr) != SQLITE_OK) {
    if (!IsDamage(sqlite3_extended_errcode(db_))) return fail("read");
    damage = sqlite3_errmsg(db_);
    return Opening::Damaged;
  }
  SqliteStatement check(raw);
  if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
    if (!IsDamage(rc)) return fail("read");
    damage = sqlite3_errmsg(db_);
    return Opening::Damaged;
  }
  if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
    // The first problem found, on one line.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    damage = std::move(verdict);
    return Opening::Damaged;
  }
  check.reset();

  if (sqlite3_prepare_v2(db_, "PRAGMA user_version;", -1, &raw, nullptr) != SQLITE_OK) {
    return fail("read");
  }
  SqliteStatement versionQuery(raw);
  if (sqlite3_step(versionQuery.get()) != SQLITE_ROW) return fail("read");
  if (const int version = sqlite3_column_int(versionQuery.get(), 0); version > kFormatVersion) {
    // A newer build's store, or a flipped bit in the header: either way this build must not
    // write to it, and refusing would leave the game unable to start. It is kept aside whole
    // like a damaged one, with the values this build can read carried over.
    damage = fmt::format("format {}, newer than this build reads ({})", version, kFormatVersion);
    return Opening::Damaged;
  }
  versionQuery.reset();
  // The quick check does not read the schema's text; a flipped bit there leaves a table whose
  // columns are not the ones this build writes. Found before anything writes to the file.
  if (sqlite3_prepare_v2(db_,
                         "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = "
                         "'preferences';",
                         -1, &raw, nullptr) != SQLITE_OK) {
    return fail("read");
  }
  SqliteStatement tableQuery(raw);
  const int found = sqlite3_step(tableQuery.get());
  if (found != SQLITE_ROW && found != SQLITE_DONE) return fail("read");
  tableQuery.reset();
  if (found == SQLITE_ROW) {
    if (sqlite3_prepare_v2(db_, kSelectRows, -1, &raw, nullptr) != SQLITE_OK) {
      if ((sqlite3_extended_errcode(db_) & 0xff) != SQLITE_ERROR) return fail("read");
      damage = sqlite3_errmsg(db_);
      return Opening::Damaged;
    }
    sqlite3_finalize(raw);
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL;", -1, &raw, nullptr) != SQLITE_OK) {
    return fail("configure");
  }
  SqliteStatement journalQuery(raw);
  if (sqlite3_step(journalQuery.get()) != SQLITE_ROW) return fail("configure");
  if (const std::string mode = ColumnText(journalQuery.get(), 0); mode != "wal") {
    // The rollback journal still keeps every commit through a process kill, only slower.
    Log::Warning("Preferences: {} cannot use a write-ahead log, journal mode is {}", file_.string(),
                 mode);
  }
  journalQuery.reset();

  if (sqlite3_exec(db_, kSynchronousMode, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(
          db_,
          fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT;", kCreateTable, kFormatVersion)
              .c_str(),
          nullptr, nullptr, nullptr) != SQLITE_OK) {
    const Opening result = fail("set up");
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return result;
  }

  const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
           SQLITE_OK;
  };
  if (!prepare("INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3);",
               &upsert_) ||
      !prepare("DELETE FROM preferences WHERE key = ?1;", &delete_) ||
      !prepare("DELETE FROM preferences;", &deleteAll_)) {
    return fail("prepare statements for");
  }
  return Opening::Ready;
}

PreferenceStore::Opening PreferenceStore::LoadValues(std::string& damage) {
  const auto fail = [this, &damage] {
    if (IsDamage(sqlite3_extended_errcode(db_))) {
      damage = sqlite3_errmsg(db_);
      return Opening::Damaged;
    }
    Log::Error("Preferences: cannot read {}: {}", file_.string(), sqlite3_errmsg(db_));
    return Opening::Failed;
  };
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, kSelectRows, -1, &raw, nullptr) != SQLITE_OK) {
    return fail();
  }
  SqliteStatement rows(raw);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = ColumnText(rows.get(), 0);
    const int kind = sqlite3_column_int(rows.get(), 1);
    const int type = sqlite3_column_type(rows.get(), 2);
    const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
      values_.emplace(std::move(key), static_cast<std::int64_t>(number));
    } else if (kind == kFloatKind && type == SQLITE_INTEGER && number >= 0 &&
               number <= std::numeric_limits<std::uint32_t>::max()) {
      values_.emplace(std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    } else if (kind == kTextKind && type == SQLITE_TEXT) {
      values_.emplace(std::move(key), ColumnText(rows.get(), 2));
    } else {
      // Left in the file untouched, in case a later version knows what it is.
      Log::Warning("Preferences: ignoring '{}' in {}: unknown kind {} holding SQLite type {}", key,
                   file_.string(), kind, type);
    }
  }
  if (rc != SQLITE_DONE) return fail();
  return Opening::Ready;
}

std::size_t PreferenceStore::Restore(const std::vector<SalvagedRow>& rows) {
  // One transaction: a crash meanwhile leaves the fresh store empty rather than half-filled.
  if (sqlite3_exec(db_, "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK) return 0;
  std::size_t written = 0;
  for (const SalvagedRow& row : rows) {
    int rc = BindText(upsert_, 1, row.key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 2, row.kind);
    if (rc == SQLITE_OK) rc = sqlite3_bind_value(upsert_, 3, row.value.get());
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) {
      ++written;
    } else {
      Log::Warning("Preferences: cannot restore '{}' into {}: {}", row.key, file_.string(),
                   sqlite3_errmsg(db_));
    }
  }
  if (sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error("Preferences: cannot write the restored values into {}: {}", file_.string(),
               sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return 0;
  }
  return written;
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int64_t PreferenceStore::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_)
    keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool PreferenceStore::SetInt(std::string_view key, std::int64_t value) {
  return Write(key, Value(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Write(key, Value(value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, Value(std::string(value)));
}

bool PreferenceStore::Write(std::string_view key, Value value) {
  int rc = BindText(upsert_, 1, key);
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kIntKind);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kFloatKind);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*real));
  } else {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, kTextKind);
    if (rc == SQLITE_OK) rc = BindText(upsert_, 3, std::get<std::string>(value));
  }
  if (!Commit(upsert_, rc, key, "save")) return false;

  if (const auto found = values_.find(key); found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return true;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  if (!Commit(delete_, BindText(delete_, 1, key), key, "delete")) return false;
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  return true;
}

bool PreferenceStore::DeleteAll() {
  if (!Commit(deleteAll_, SQLITE_OK, "*", "delete")) return false;
  values_.clear();
  return true;
}

// Each statement runs as its own transaction, so SQLITE_DONE means the change is committed.
bool PreferenceStore::Commit(sqlite3_stmt* statement, int bindResult, std::string_view key,
                             std::string_view action) {
  const int rc = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  const std::string failure = rc == SQLITE_DONE         ? std::string()
                              : bindResult == SQLITE_OK ? sqlite3_errmsg(db_)
                                                        : sqlite3_errstr(bindResult);
  sqlite3_reset(statement);
  // Bindings point into the caller's strings.
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Error("Preferences: could not {} '{}' in {}: {}", action, key, file_.string(), failure);
  return false;
}

}  // namespace engine
