#pragma once

#include "db/Backend.h"

#include <QDate>

namespace fixtures {
class ServerDatabases;
}

namespace bench {

class RawScan;
class RawWrite;
struct Target;

// The closing's statements sent through the engines' own client interfaces,
// each by itself as the closing sends them: the floor the closing steps are
// measured against. A server procedure runs as its statements on SQLite and
// as its function on PostgreSQL. Values are bound as text; the year must
// hold no document without a store or organisation (a null travels as an
// empty text).
class ClosingFloor {
public:
    // Where the engines' interfaces reach the fixture's database `name`.
    static Target target(const fixtures::ServerDatabases& server, const QString& name);

    // InsertStock: the last prices, the work table emptied, the valuation.
    static void insertStock(RawWrite& raw, db::Backend backend, const QDate& closingDate);
    // A whole Current run, in its order, the shrink last; the opening
    // documents' groups are read through scan.
    static void current(RawWrite& raw, RawScan& scan, db::Backend backend,
                        const QDate& closingDate);
};

} // namespace bench
