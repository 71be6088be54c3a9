#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine {

// A prepared statement that is finalized when its owner lets go of it.
struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

}  // namespace engine
