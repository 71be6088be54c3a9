#include "engine/platform/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <thread>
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
constexpr const char* kUpsertRow =
    "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3);";

// Another copy of the game may be writing the same file.
constexpr int kBusyTimeoutMs = 1000;

std::string TextOfColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
              : std::string();
}

// An empty view may have no data pointer, which SQLite would take for NULL.
int BindTextView(sqlite3_stmt* statement, int index, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    const int rc = sqlite3_bind_int(statement, 2, kIntKind);
    return rc == SQLITE_OK ? sqlite3_bind_int64(statement, 3, *number) : rc;
  }
  if (const auto* real = std::get_if<float>(&value)) {
    const int rc = sqlite3_bind_int(statement, 2, kFloatKind);
    return rc == SQLITE_OK ? sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real))
                           : rc;
  }
  const int rc = sqlite3_bind_int(statement, 2, kTextKind);
  return rc == SQLITE_OK ? BindTextView(statement, 3, std::get<std::string>(value)) : rc;
}

// The value a row holds, when its kind and its SQLite type are ones this build writes.
std::optional<PreferenceValue> DecodeRow(std::int64_t kind, sqlite3_value* value) {
  const int type = sqlite3_value_type(value);
  const sqlite3_int64 number = sqlite3_value_int64(value);
  if (kind == kIntKind && type == SQLITE_INTEGER) return static_cast<std::int64_t>(number);
  if (kind == kFloatKind && type == SQLITE_INTEGER && number >= 0 &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(number));
  }
  if (kind == kTextKind && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
  }
  return std::nullopt;
}

void WarnUnknownRow(std::string_view key, std::int64_t kind, sqlite3_value* value,
                    const std::filesystem::path& file) {
  // Left in the file untouched, in case a later version knows what it is.
  Log::Warning("Preferences: ignoring '{}' in {}: unknown kind {} holding SQLite type {}", key,
               file.string(), kind, sqlite3_value_type(value));
}

// Switching a new file to the write-ahead log takes an exclusive lock, which SQLite does not wait
// for (the pragma asks for it while holding a read lock); waited for here as the busy timeout
// waits for the others.
int StepWaitingForLocks(sqlite3_stmt* statement, bool waitForLock) {
  const auto giveUp = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(waitForLock ? kBusyTimeoutMs : 0);
  for (;;) {
    const int rc = sqlite3_step(statement);
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) return rc;
    sqlite3_reset(statement);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// What SQLite reports for a file that is no database, or one whose pages do not add up.
bool IsDamage(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// `what` failed with `resultCode`: the problem in words. A full disk shows as "disk I/O error"
// when SQLite could not size its index or log; the system's errno tells it apart.
StoreProblem ProblemOfSqlite(sqlite3* db, int resultCode, std::string_view what) {
  const int primary = resultCode & 0xff;
  const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
  const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
  const bool fromTheSystem =
      primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY;
  if (primary == SQLITE_FULL ||
      (fromTheSystem && (systemError == ENOSPC || systemError == EDQUOT))) {
    return {StoreProblemKind::DiskFull, fmt::format("{}: the disk is full", what)};
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    return {StoreProblemKind::Busy,
            fmt::format("{}: another program holds its lock ({})", what, message)};
  }
  if (primary == SQLITE_READONLY ||
      (fromTheSystem && (systemError == EACCES || systemError == EPERM || systemError == EROFS))) {
    return {StoreProblemKind::ReadOnly,
            fmt::format("{}: the file or its folder is read-only ({})", what, message)};
  }
  const std::string withErrno =
      fromTheSystem && systemError != 0
          ? fmt::format("{}: {} ({})", what, message, std::strerror(systemError))
          : fmt::format("{}: {}", what, message);
  return {primary == SQLITE_CANTOPEN ? StoreProblemKind::CannotOpen : StoreProblemKind::Failed,
          withErrno};
}

}  // namespace

PreferenceFile::Opened PreferenceFile::OpenForWriting(const std::filesystem::path& path,
                                                      bool waitForLock) {
  const CompanionSnapshot companions = SnapshotCompanions(path);
  Opened opened;
  std::unique_ptr<PreferenceFile> file(new PreferenceFile(path));
  opened.opening = file->Connect(waitForLock, opened.damage, opened.problem);
  if (opened.opening == Opening::Ready)
    opened.opening = file->LoadValues(opened.values, opened.damage, opened.problem);
  if (opened.opening == Opening::Ready) {
    opened.file = std::move(file);
  } else if (opened.opening == Opening::Damaged) {
    // Closed without moving the log into the file: the log goes aside with it.
    sqlite3_db_config(file->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    file.reset();
    RemoveCompanionsMadeSince(path, companions);
  }
  return opened;
}

PreferenceFile::~PreferenceFile() {
  for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, delete_, deleteAll_})
    sqlite3_finalize(statement);
  sqlite3_close(db_);
}

PreferenceFile::Opening PreferenceFile::Connect(bool waitForLock, std::string& damage,
                                                StoreProblem& problem) {
  const auto fail = [this, &problem](std::string_view what, int resultCode) {
    problem = ProblemOfSqlite(db_, resultCode, what);
    return Opening::Failed;
  };

  std::error_code error;
  if (std::filesystem::is_directory(path_, error)) {
    problem = {StoreProblemKind::CannotOpen, "it is a folder, not a file"};
    return Opening::Failed;
  }
  if (const auto folder = path_.parent_path(); !folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) {
      problem = ProblemFromErrno(error.value(),
                                 fmt::format("cannot make its folder {}", folder.string()));
      return Opening::Failed;
    }
  }
  if (const int rc = sqlite3_open_v2(
          path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
          nullptr);
      rc != SQLITE_OK) {
    return fail("cannot open it", rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, waitForLock ? kBusyTimeoutMs : 0);
  // Until the file is found sound, closing must not checkpoint the log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    problem = {StoreProblemKind::ReadOnly, "the file is read-only"};
    return Opening::Failed;
  }

  // Checking the file first finds one that is damaged or no database before anything writes to
  // it. The quick check reads every page (a few milliseconds for a store of preferences).
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &raw, nullptr) != SQLITE_OK) {
    if (!IsDamage(sqlite3_extended_errcode(db_)))
      return fail("cannot read it", sqlite3_extended_errcode(db_));
    damage = sqlite3_errmsg(db_);
    return Opening::Damaged;
  }
  SqliteStatement check(raw);
  if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
    if (!IsDamage(rc)) return fail("cannot read it", rc);
    damage = sqlite3_errmsg(db_);
    return Opening::Damaged;
  }
  if (std::string verdict = TextOfColumn(check.get(), 0); verdict != "ok") {
    // The first problem found, on one line.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    damage = std::move(verdict);
    return Opening::Damaged;
  }
  check.reset();

  if (const int rc = sqlite3_prepare_v2(db_, "PRAGMA user_version;", -1, &raw, nullptr);
      rc != SQLITE_OK) {
    return fail("cannot read it", rc);
  }
  SqliteStatement versionQuery(raw);
  if (const int rc = sqlite3_step(versionQuery.get()); rc != SQLITE_ROW)
    return fail("cannot read it", rc);
  const int version = sqlite3_column_int(versionQuery.get(), 0);
  if (version > kFormatVersion) {
    // A newer build's store, or a flipped bit in the header: either way this build must not
    // write to it, and refusing would leave the game unable to start. It is kept aside whole
    // like a damaged one, with the values this build can read carried over.
    damage = fmt::format("format {}, newer than this build reads ({})", version, kFormatVersion);
    return Opening::Damaged;
  }
  versionQuery.reset();
  // The quick check does not read the schema's text; a flipped bit there leaves a table whose
  // columns are not the ones this build writes. Found before anything writes to the file.
  if (const int rc = sqlite3_prepare_v2(db_,
                                        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND "
                                        "name = 'preferences';",
                                        -1, &raw, nullptr);
      rc != SQLITE_OK) {
    return fail("cannot read it", rc);
  }
  SqliteStatement tableQuery(raw);
  const int found = sqlite3_step(tableQuery.get());
  if (found != SQLITE_ROW && found != SQLITE_DONE) return fail("cannot read it", found);
  tableQuery.reset();
  if (found == SQLITE_ROW) {
    if (sqlite3_prepare_v2(db_, kSelectRows, -1, &raw, nullptr) != SQLITE_OK) {
      const int rc = sqlite3_extended_errcode(db_);
      if ((rc & 0xff) != SQLITE_ERROR) return fail("cannot read it", rc);
      damage = sqlite3_errmsg(db_);
      return Opening::Damaged;
    }
    sqlite3_finalize(raw);
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (const int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL;", -1, &raw, nullptr);
      rc != SQLITE_OK) {
    return fail("cannot switch it to a write-ahead log", rc);
  }
  SqliteStatement journalQuery(raw);
  if (const int rc = StepWaitingForLocks(journalQuery.get(), waitForLock); rc != SQLITE_ROW)
    return fail("cannot switch it to a write-ahead log", rc);
  if (const std::string mode = TextOfColumn(journalQuery.get(), 0); mode != "wal") {
    // The rollback journal still keeps every commit through a process kill, only slower.
    Log::Warning("Preferences: {} cannot use a write-ahead log, journal mode is {}", path_.string(),
                 mode);
  }
  journalQuery.reset();
  if (const int rc = sqlite3_exec(db_, kSynchronousMode, nullptr, nullptr, nullptr);
      rc != SQLITE_OK) {
    return fail("cannot set it up", rc);
  }

  const auto prepare = [this](std::initializer_list<std::pair<const char*, sqlite3_stmt**>> list) {
    for (const auto& [sql, statement] : list) {
      if (const int rc =
              sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
          rc != SQLITE_OK) {
        return rc;
      }
    }
    return SQLITE_OK;
  };
  // IMMEDIATE takes the write lock first, which the busy timeout waits for; a transaction that
  // reads first and then writes fails at once when another writer came in between.
  if (const int rc = prepare(
          {{"BEGIN IMMEDIATE;", &begin_}, {"COMMIT;", &commit_}, {"ROLLBACK;", &rollback_}});
      rc != SQLITE_OK) {
    return fail("cannot prepare its statements", rc);
  }
  // A store of this format writes nothing at start; a new or older one is set up.
  if (found != SQLITE_ROW || version != kFormatVersion) {
    int rc = Run(begin_);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_exec(db_, fmt::format("PRAGMA user_version = {};", kFormatVersion).c_str(),
                        nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) rc = Run(commit_);
    if (rc != SQLITE_OK) {
      const Opening result = fail("cannot set it up", rc);
      if (!sqlite3_get_autocommit(db_)) Run(rollback_);
      return result;
    }
  }
  if (const int rc = prepare({{kUpsertRow, &upsert_},
                              {"DELETE FROM preferences WHERE key = ?1;", &delete_},
                              {"DELETE FROM preferences;", &deleteAll_}});
      rc != SQLITE_OK) {
    return fail("cannot prepare its statements", rc);
  }
  return Opening::Ready;
}

PreferenceFile::Opening PreferenceFile::LoadValues(PreferenceValues& values, std::string& damage,
                                                   StoreProblem& problem) {
  const auto fail = [this, &damage, &problem](int resultCode) {
    if (IsDamage(resultCode)) {
      damage = sqlite3_errmsg(db_);
      return Opening::Damaged;
    }
    problem = ProblemOfSqlite(db_, resultCode, "cannot read it");
    return Opening::Failed;
  };
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, kSelectRows, -1, &raw, nullptr) != SQLITE_OK)
    return fail(sqlite3_extended_errcode(db_));
  SqliteStatement rows(raw);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextOfColumn(rows.get(), 0);
    const std::int64_t kind = sqlite3_column_int64(rows.get(), 1);
    sqlite3_value* value = sqlite3_column_value(rows.get(), 2);
    if (std::optional<PreferenceValue> decoded = DecodeRow(kind, value)) {
      values.emplace(std::move(key), std::move(*decoded));
    } else {
      WarnUnknownRow(key, kind, value, path_);
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  return Opening::Ready;
}

PreferenceValues PreferenceFile::ValuesOf(const std::vector<SalvagedRow>& rows,
                                          const std::filesystem::path& from) {
  PreferenceValues values;
  for (const SalvagedRow& row : rows) {
    if (std::optional<PreferenceValue> decoded = DecodeRow(row.kind, row.value.get())) {
      values.insert_or_assign(row.key, std::move(*decoded));
    } else {
      WarnUnknownRow(row.key, row.kind, row.value.get(), from);
    }
  }
  return values;
}

std::optional<std::size_t> PreferenceFile::Build(const std::filesystem::path& path,
                                                 const std::vector<SalvagedRow>& rows,
                                                 StoreProblem& problem) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteConnection db(raw);
  const auto fail = [&db, &problem](int resultCode) {
    problem = ProblemOfSqlite(db.get(), resultCode, "cannot make its replacement");
    return std::nullopt;
  };
  if (opened != SQLITE_OK) return fail(opened);
  sqlite3_extended_result_codes(db.get(), 1);
  // A rollback journal, gone once the transaction is committed, leaves the whole store in the
  // one file that is renamed into place; FULL syncs that file before the commit returns.
  int rc = sqlite3_exec(db.get(),
                        fmt::format("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; "
                                    "BEGIN IMMEDIATE; {} PRAGMA user_version = {};",
                                    kCreateTable, kFormatVersion)
                            .c_str(),
                        nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_stmt* statement = nullptr;
  if (rc = sqlite3_prepare_v2(db.get(), kUpsertRow, -1, &statement, nullptr); rc != SQLITE_OK)
    return fail(rc);
  SqliteStatement upsert(statement);
  std::size_t written = 0;
  for (const SalvagedRow& row : rows) {
    rc = BindTextView(upsert.get(), 1, row.key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert.get(), 2, row.kind);
    if (rc == SQLITE_OK) rc = sqlite3_bind_value(upsert.get(), 3, row.value.get());
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert.get());
    sqlite3_reset(upsert.get());
    sqlite3_clear_bindings(upsert.get());
    if (rc == SQLITE_DONE) {
      ++written;
    } else if ((rc & 0xff) == SQLITE_CONSTRAINT || (rc & 0xff) == SQLITE_TOOBIG ||
               (rc & 0xff) == SQLITE_MISMATCH) {
      Log::Warning("Preferences: cannot carry '{}' over into {}: {}", row.key, path.string(),
                   sqlite3_errmsg(db.get()));
    } else {
      // The file cannot be written: a replacement missing rows would lose them.
      return fail(rc);
    }
  }
  upsert.reset();
  if (rc = sqlite3_exec(db.get(), "COMMIT;", nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return fail(rc);
  return written;
}

bool PreferenceFile::Write(const PreferenceChanges& changes, bool waitForLock,
                           StoreProblem& problem) {
  sqlite3_busy_timeout(db_, waitForLock ? kBusyTimeoutMs : 0);
  int rc = Run(begin_);
  if (rc == SQLITE_OK && changes.clearAll) rc = Run(deleteAll_);
  for (auto change = changes.keys.begin(); rc == SQLITE_OK && change != changes.keys.end();
       ++change) {
    const auto& [key, value] = *change;
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    rc = BindTextView(statement, 1, key);
    if (rc == SQLITE_OK && value) rc = BindValue(statement, *value);
    if (rc == SQLITE_OK) {
      rc = Run(statement);
    } else {
      // Bindings point into the changes.
      sqlite3_clear_bindings(statement);
    }
  }
  if (rc == SQLITE_OK) rc = Run(commit_);
  if (rc == SQLITE_OK) return true;
  problem = ProblemOfSqlite(db_, rc, "cannot write it");
  if (!sqlite3_get_autocommit(db_)) Run(rollback_);
  return false;
}

int PreferenceFile::Run(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
  sqlite3_reset(statement);
  // Bindings point into the caller's strings.
  sqlite3_clear_bindings(statement);
  return rc;
}

}  // namespace engine
