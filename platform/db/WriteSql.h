#pragma once

#include "db/Backend.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

class Connection;

// Pieces of the commands that the updatable result sets write. Table and
// column names come from the program; they are checked to be plain names
// and quoted all the same.
namespace write_sql {

void checkIdentifier(const QString& name);
// The columns of table, as the server names them.
QStringList tableColumns(Connection& conn, const QString& table);
// "a = ?" or "a IS NULL", appending the value to params when it is bound.
QString equals(Connection& conn, const QString& column, const QVariant& value, Params& params);

} // namespace write_sql
} // namespace db
