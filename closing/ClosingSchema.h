#pragma once

namespace db {
class Connection;
}

namespace closing {

// Builds a closing database: the tables of tables.sql (embedded at build
// time) and the routines, in one transaction. conn must be open on an empty
// database (PostgreSQL: an empty schema first on the search path; the
// citext extension is created when missing). Throws db::Error and leaves
// nothing behind when a statement fails.
class ClosingSchema {
public:
    static void install(db::Connection& conn);
};

} // namespace closing
