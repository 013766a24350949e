#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace fixtures {

// Every row of a query, its fields joined by spaces, for comparing what a
// table holds before and after a step.
QStringList rowsOf(db::Connection& conn, const QString& sql);

// What the four history tables keep: each document copy by its key and
// number, each line copy by its line and number, table after table.
QStringList historyRows(db::Connection& conn);

} // namespace fixtures
