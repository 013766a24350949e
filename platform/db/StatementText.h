#pragma once

#include <QStringList>

namespace db {

// Cuts a text of several statements into its statements, each with its
// closing ';', where the engine would end them: a ';' inside a literal, a
// quoted name, a comment, a PostgreSQL dollar-quoted body or a SQLite
// trigger's body ends nothing. Pieces of blanks, comments and lone ';' only
// are dropped; text after the last ';' is the last statement.
QStringList splitSqliteStatements(const QString& text);
QStringList splitPostgresStatements(const QString& text);

} // namespace db
