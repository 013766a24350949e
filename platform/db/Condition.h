#pragma once

#include <QString>
#include <QVariant>

namespace db {

enum class Match { Equals, BeginsWith, Contains };

// Codes compare without regard to case; Urdu glyph text never does (its
// glyph codes share values with ASCII letters).
enum class Compare { Exact, IgnoreCase };

// A test of one column of a row held in memory, used by find and filter.
// Equals compares numbers as numbers and dates as dates when the value is
// one; text otherwise. A null cell matches only Equals with a null value.
struct Condition {
    QString column;
    Match match = Match::Equals;
    QVariant value;
    Compare compare = Compare::Exact;

    bool test(const QVariant& cell) const;
};

} // namespace db
