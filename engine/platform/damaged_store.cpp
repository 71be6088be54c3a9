#include "engine/platform/damaged_store.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "engine/platform/file_steps.h"
#include "engine/platform/sqlite_statement.h"

namespace engine {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
// Names tried when several stores are moved aside within one second.
constexpr int kMaxNameAttempts = 100;

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

// Gives `from` the second name `to`; renames it where the file system has no hard links.
int GiveSecondName(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int failure = FileSteps::Link(from, to);
  if (failure != EPERM && failure != EOPNOTSUPP && failure != ENOSYS && failure != EMLINK)
    return failure;
  return FileSteps::RenameNoReplace(from, to);
}

bool AnyExists(const std::filesystem::path& target) {
  std::error_code error;
  if (std::filesystem::exists(target, error)) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(WithSuffix(target, suffix), error)) return true;
  }
  return false;
}

// "file:" followed by the path with the characters a URI gives meaning to escaped.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

struct ReadEnd {
  bool complete = false;
  std::optional<std::string> lastKey;
};

// Steps through `statement`, keeping each row, until the end or the first error.
ReadEnd ReadRows(sqlite3_stmt* statement, std::vector<SalvagedRow>& rows) {
  ReadEnd end;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!text) continue;
    SalvagedRow row;
    row.key.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    row.kind = sqlite3_column_int64(statement, 1);
    row.value.reset(sqlite3_value_dup(sqlite3_column_value(statement, 2)));
    end.lastKey = row.key;
    if (row.value) rows.push_back(std::move(row));
  }
  end.complete = rc == SQLITE_DONE;
  return end;
}

}  // namespace

void SqliteValueDeleter::operator()(sqlite3_value* value) const {
  sqlite3_value_free(value);
}

CompanionSnapshot SnapshotCompanions(const std::filesystem::path& file) {
  std::error_code error;
  return {std::filesystem::exists(WithSuffix(file, "-wal"), error),
          std::filesystem::exists(WithSuffix(file, "-shm"), error)};
}

void RemoveCompanionsMadeSince(const std::filesystem::path& file, CompanionSnapshot before) {
  std::error_code error;
  // A log that opening made holds nothing unless something wrote to it; then it stays.
  if (const auto log = WithSuffix(file, "-wal");
      !before.log && std::filesystem::file_size(log, error) == 0 && !error) {
    std::filesystem::remove(log, error);
  }
  if (!before.index) std::filesystem::remove(WithSuffix(file, "-shm"), error);
}

std::array<std::filesystem::path, 3> CompanionsOf(const std::filesystem::path& file) {
  return {WithSuffix(file, kCompanionSuffixes[0]), WithSuffix(file, kCompanionSuffixes[1]),
          WithSuffix(file, kCompanionSuffixes[2])};
}

std::optional<std::filesystem::path> KeepDamagedStoreAside(const std::filesystem::path& file,
                                                           StoreProblem& problem) {
  const auto now =
      std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stem = fmt::format("{}.damaged-{:%Y%m%dT%H%M%SZ}", file.string(), now);

  for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
    const std::filesystem::path target = attempt == 1 ? stem : fmt::format("{}-{}", stem, attempt);
    if (AnyExists(target)) continue;
    // The companions first: a store file under its new name has all of them beside it.
    int failure = 0;
    for (const char* suffix : kCompanionSuffixes) {
      const std::filesystem::path companion = WithSuffix(file, suffix);
      std::error_code missing;
      if (!std::filesystem::exists(companion, missing)) continue;
      if ((failure = GiveSecondName(companion, WithSuffix(target, suffix))) != 0) {
        problem = ProblemFromErrno(failure, fmt::format("cannot keep {} as {}", companion.string(),
                                                        WithSuffix(target, suffix).string()));
        return std::nullopt;
      }
    }
    failure = GiveSecondName(file, target);
    if (failure == 0) return target;
    // Taken since it was looked at.
    if (failure == EEXIST) continue;
    problem = ProblemFromErrno(failure, fmt::format("cannot keep it as {}", target.string()));
    return std::nullopt;
  }
  problem = {StoreProblemKind::Failed, fmt::format("every name like {} is taken", stem)};
  return std::nullopt;
}

std::vector<SalvagedRow> SalvagePreferenceRows(const std::filesystem::path& file) {
  std::vector<SalvagedRow> rows;
  // Without a log beside it the file is read as immutable, which creates no -wal or -shm for it;
  // with one, it is read with the log first, and as immutable when that cannot be done.
  std::error_code error;
  const std::string uri = FileUri(file);
  std::vector<std::string> ways = {uri + "?immutable=1"};
  if (std::filesystem::exists(WithSuffix(file, "-wal"), error)) ways.insert(ways.begin(), uri);
  for (const std::string& way : ways) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(way.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteConnection db(raw);
    if (opened != SQLITE_OK) continue;
    // Malformed cells then fail the read instead of giving made-up values; a writable schema
    // lets SQLite read a file shorter than its header says (nothing is written: it is opened
    // read-only).
    sqlite3_exec(db.get(), "PRAGMA cell_size_check = ON; PRAGMA writable_schema = ON;", nullptr,
                 nullptr, nullptr);

    const auto prepare = [&db](const char* sql) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
      return SqliteStatement(statement);
    };
    // A cursor is lost at the first damaged page, so the rows are read from both ends: forwards
    // until the damage, then backwards down to the last row read forwards.
    SqliteStatement forwards = prepare("SELECT key, kind, value FROM preferences ORDER BY key;");
    if (!forwards) continue;
    const ReadEnd forwardsEnd = ReadRows(forwards.get(), rows);
    if (forwardsEnd.complete) return rows;
    SqliteStatement backwards = prepare(
        "SELECT key, kind, value FROM preferences WHERE ?1 IS NULL OR key > ?1 ORDER BY key "
        "DESC;");
    if (!backwards) return rows;
    if (const auto& last = forwardsEnd.lastKey) {
      sqlite3_bind_text(backwards.get(), 1, last->data(), static_cast<int>(last->size()),
                        SQLITE_TRANSIENT);
    }
    ReadRows(backwards.get(), rows);
    return rows;
  }
  return rows;
}

}  // namespace engine
