#pragma once

#include <QVariantList>

namespace db {

// The two database engines behind the layer: an SQLite file (the embedded
// default) and a PostgreSQL server.
enum class Backend { Sqlite, Postgres };

// Positional parameters of a command, one per "?" in its text. Values keep
// their type: text as QString, numbers as int/qlonglong/double, dates as
// QDate, date-times as QDateTime, flags as bool. A QString is
// always text (a null QString too: empty text); only a null QVariant, such
// as QVariant(), is SQL NULL.
using Params = QVariantList;

} // namespace db
