// Reads and durable writes through PreferenceStore beside the same work done with plain SQLite
// calls on the same table, with the ratio of the two printed at the end of the run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_with_comparisons.h"
#include "engine/platform/preference_store.h"

namespace {

constexpr int kSettings = 100;
// Must be one of the keys OpenFilledStore writes, "setting.0" to "setting.99", since its presence
// also marks the store as filled.
constexpr const char* kReadKey = "setting.42";
// Lies outside the filled keys, so writes leave the value being read alone and keep replacing a
// single row.
constexpr const char* kWriteKey = "bench.write";

// Empty until main assigns it, which must happen before any benchmark runs.
std::filesystem::path& BenchFile() {
  static std::filesystem::path file;
  return file;
}

// A store holding kSettings integers, as a game's preferences would.
std::unique_ptr<engine::PreferenceStore> OpenFilledStore() {
  // A failed open is returned as null for the caller to check. The file outlives each benchmark,
  // so later calls find kReadKey and skip the filling.
  auto store = engine::PreferenceStore::Open(BenchFile());
  if (store && !store->HasKey(kReadKey)) {
    for (int i = 0; i < kSettings; ++i)
      store->SetInt("setting." + std::to_string(i), i);
  }
  return store;
}

// A second connection to the store's file, set up as the store sets up its own.
class PlainConnection {
 public:
  PlainConnection(const char* synchronous, const char* sql) {
    sqlite3_open_v2(BenchFile().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db_, "PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, synchronous, nullptr, nullptr, nullptr);
    ok_ = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) ==
          SQLITE_OK;
  }
  ~PlainConnection() {
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one. Both calls accept null, which covers a failed constructor.
    sqlite3_finalize(statement_);
    sqlite3_close(db_);
  }
  PlainConnection(const PlainConnection&) = delete;
  PlainConnection& operator=(const PlainConnection&) = delete;

  bool ok() const { return ok_; }
  sqlite3_stmt* statement() const { return statement_; }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  bool ok_ = false;
};

// Times each iteration on its own, since a write's median says more than its mean: the mean
// carries the occasional checkpoint.
class WriteTimes {
 public:
  // `write` gets 0, 1, 2 and so on, so each call stores a new value, and returns false on failure.
  // The duration is computed before push_back runs, so growth of the vector is not counted in it.
  template <typename Write>
  void Measure(benchmark::State& state, Write write) {
    times_.reserve(1 << 16);
    std::int64_t value = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      if (!write(value++)) {
        state.SkipWithError("write failed");
        break;
      }
      times_.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
    // Nothing was timed if the very first write failed, and the indexing below needs at least one
    // entry.
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    // With an even count this is the upper of the two middle values: index 2 of 4. For 200 times
    // the p99 is index 198, and the index stays below the size for any count.
    state.counters["median_us"] = times_[times_.size() / 2];
    state.counters["p99_us"] = times_[times_.size() * 99 / 100];
  }

 private:
  std::vector<double> times_;
};

void BM_StoreRead(benchmark::State& state) {
  auto store = OpenFilledStore();
  if (!store) return state.SkipWithError("cannot open store");
  for (auto _ : state)
    benchmark::DoNotOptimize(store->GetInt(kReadKey, -1));
}

void BM_SqliteRead(benchmark::State& state) {
  // The store is a temporary, closed again before the plain connection opens. It is there to
  // create and fill the file.
  if (!OpenFilledStore()) return state.SkipWithError("cannot open store");
  PlainConnection plain("PRAGMA synchronous = NORMAL;",
                        "SELECT kind, value FROM preferences WHERE key = ?1;");
  if (!plain.ok()) return state.SkipWithError("cannot prepare");
  sqlite3_stmt* select = plain.statement();
  for (auto _ : state) {
    // Bound on each pass, so the key lookup is part of the cost. SQLITE_STATIC lets SQLite use the
    // text without copying, which is fine for a constant.
    sqlite3_bind_text(select, 1, kReadKey, -1, SQLITE_STATIC);
    std::int64_t value = -1;
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 1);
    // Makes the statement ready to run again and ends its read.
    sqlite3_reset(select);
    benchmark::DoNotOptimize(value);
  }
}

void BM_StoreWrite(benchmark::State& state) {
  auto store = OpenFilledStore();
  if (!store) return state.SkipWithError("cannot open store");
  WriteTimes().Measure(state, [&](std::int64_t value) { return store->SetInt(kWriteKey, value); });
}

void PlainWrite(benchmark::State& state, const char* synchronous) {
  if (!OpenFilledStore()) return state.SkipWithError("cannot open store");
  PlainConnection plain(synchronous,
                        "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, 1, ?2);");
  if (!plain.ok()) return state.SkipWithError("cannot prepare");
  sqlite3_stmt* upsert = plain.statement();
  WriteTimes().Measure(state, [&](std::int64_t value) {
    sqlite3_bind_text(upsert, 1, kWriteKey, -1, SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 2, value);
    // No transaction is open, so the insert commits by itself, and SQLITE_DONE means that the
    // commit went through as well.
    const bool done = sqlite3_step(upsert) == SQLITE_DONE;
    sqlite3_reset(upsert);
    return done;
  });
}

// The store's own durability settings.
void BM_SqliteWrite(benchmark::State& state) {
  PlainWrite(state, "PRAGMA synchronous = NORMAL;");
}

// What synchronous=FULL, which the store does not use, would cost per write.
void BM_SqliteWriteFullSync(benchmark::State& state) {
  PlainWrite(state, "PRAGMA synchronous = FULL;");
}

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp overwrites the six X characters in place, so it needs a writable string, and `folder`
  // then holds the real path.
  std::string folder = (std::filesystem::temp_directory_path() / "fg-prefs-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  BenchFile() = std::filesystem::path(folder) / "prefs.sqlite3";

  const auto microseconds = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
  };
  // The result is kept so that the folder, with the database and any WAL files beside it, can be
  // removed before returning.
  const int result = bench::RunWithComparisons(
      argc, argv,
      {{"BM_StoreRead", BM_StoreRead},
       {"BM_SqliteRead", BM_SqliteRead},
       {"BM_StoreWrite", BM_StoreWrite, microseconds},
       {"BM_SqliteWrite", BM_SqliteWrite, microseconds},
       {"BM_SqliteWriteFullSync", BM_SqliteWriteFullSync, microseconds}},
      {
          {"read of an existing key", "BM_StoreRead", "BM_SqliteRead"},
          {"durable write, median", "BM_StoreWrite", "BM_SqliteWrite", "median_us", "us"},
          {"what synchronous=FULL would cost", "BM_SqliteWriteFullSync", "BM_SqliteWrite",
           "median_us", "us"},
      });
  std::filesystem::remove_all(folder);
  return result;
}
