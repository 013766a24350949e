#pragma once

#include "db/Backend.h"

#include <QString>
#include <QVariant>

namespace db {

// The few spots where SQLite and PostgreSQL differ. Everything else is
// written once, in a portable subset (COALESCE, LIMIT, standard joins).
//
// Portable SQL text may carry:
//  - [Name]: an identifier that is a reserved word (Order, Month, Cast);
//    SQLite takes it as written, PostgreSQL gets it double-quoted in the
//    lower case that PostgreSQL folds every other name to;
//  - in schema text only: {CODE} a code column compared without regard to
//    case, {AMOUNT} an amount, {IDENTITY} a key numbered by the server.
// Text inside quotes and comments is left alone.
class Dialect {
public:
    explicit Dialect(Backend backend);

    Backend backend() const { return m_backend; }

    // The portable text above, turned into this backend's SQL.
    QString translate(const QString& sql) const;

    // An identifier quoted so that reserved words are safe.
    QString quote(const QString& identifier) const;

    // An exact substring test of a text column (Urdu glyph text): instr on
    // SQLite, strpos on PostgreSQL, never LIKE. placeholder stands for the
    // bound text; the test is true for an empty text.
    QString containsExact(const QString& column,
                          const QString& placeholder = QStringLiteral("?")) const;

    // The last day of the month a date expression falls in, as a date: what
    // a row stamped with its month's first day stands for on a dated list.
    // Computed per row, so it cannot be worked out beforehand in C++.
    QString lastDayOfMonth(const QString& date) const;

    // The server's own current date and time, as a stamp column stores it:
    // local time on both (SQLite's CURRENT_TIMESTAMP would be UTC).
    QString now() const;

    // LIKE patterns made of a user's text: %, _ and the escape character are
    // escaped, so the text matches itself only. Use with likeEscape().
    static QString escapeLike(const QString& text);
    static QString likeBegins(const QString& text) { return escapeLike(text) + u'%'; }
    static QString likeContains(const QString& text) { return u'%' + escapeLike(text) + u'%'; }
    // The clause to write after every LIKE ? that takes one of the above.
    static QString likeEscape() { return QStringLiteral(" ESCAPE '\\'"); }

    // A value as the driver should bind it: dates and date-times go in one
    // canonical text (YYYY-MM-DD, YYYY-MM-DD HH:MM:SS), which SQLite stores
    // as such, so that comparisons and ordering hold, and PostgreSQL reads as
    // its date or timestamp; flags become 0 or 1.
    QVariant bindValue(const QVariant& value) const;

    static QString canonicalDate(const QDate& date);
    static QString canonicalDateTime(const QDateTime& dateTime);

private:
    Backend m_backend;
};

} // namespace db
