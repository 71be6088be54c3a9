#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine {

// A prepared statement that is finalized when its owner lets go of it.
struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// A connection that is closed when its owner lets go of it.
struct SqliteConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

}  // namespace engine
