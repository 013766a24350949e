#pragma once

#include <QVariant>

#include <QtGlobal>

namespace db::celltext {

// Dates as the layer stores them (YYYY-MM-DD) and as PostgreSQL sends them
// (the same, DateStyle ISO): read by position, no format string per cell.
// False when the text is not of that fixed form or not a real day; the
// caller then reads it the slow way.
bool fixedDate(const char* text, qsizetype size, qint64* julianDay);
// YYYY-MM-DD HH:MM:SS exactly.
bool fixedDateTime(const char* text, qsizetype size, qint64* julianDay, int* msecsOfDay);

// What the driver made of a date column's text when it is not of the fixed
// form: the date of its first ten characters, or the text itself.
QVariant looseDate(const QString& text);
// The same for a date-time column: the fixed form, ISO 8601, a bare date at
// midnight, or the text itself.
QVariant looseDateTime(const QString& text);

} // namespace db::celltext
