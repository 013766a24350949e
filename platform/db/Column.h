#pragma once

#include <QDate>
#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <limits>
#include <vector>

namespace db {

// One column of a read result, stored by type: numbers in an array of their
// own, text as its UTF-8 bytes end to end, dates as day numbers. A cell
// becomes a QVariant only when it is read, as the driver would have given
// it. The column takes its kind from its first value that is not NULL; a
// later value of another type turns the column into one QVariant a cell, so
// that every cell still reads back with the type it came with.
class Column {
public:
    enum class Kind : std::uint8_t { Empty, Integer, Real, Text, Date, DateTime, Variant };

    void appendNull();
    // type: the QMetaType the cell reads back as (Int, LongLong, UInt, Bool).
    void appendInteger(qint64 value, QMetaType::Type type);
    void appendReal(double value);
    void appendText(const char* utf8, qsizetype size) {
        // Inline for a text column with room: a long list's cells come here
        // by the million.
        if (m_kind == Kind::Text && m_bytes.size() + static_cast<size_t>(size) <=
                                        std::numeric_limits<std::uint32_t>::max()) {
            m_bytes.insert(m_bytes.end(), utf8, utf8 + size);
            m_ends.push_back(static_cast<std::uint32_t>(m_bytes.size()));
            m_null.push_back(false);
            ++m_count;
            return;
        }
        appendOtherText(utf8, size);
    }
    void appendDate(qint64 julianDay);
    // Wall-clock time of the local zone, as the canonical text gives it.
    void appendDateTime(qint64 julianDay, int msecsOfDay);
    void appendVariant(const QVariant& value);

    // A cell as the column reads it back, from what the appends above take:
    // for a reader that wants one value and keeps no column.
    static QVariant integerValue(qint64 value, QMetaType::Type type);
    static QVariant dateValue(qint64 julianDay);
    static QVariant dateTimeValue(qint64 julianDay, int msecsOfDay);

    int size() const { return m_count; }
    bool isNull(int row) const { return m_null[static_cast<size_t>(row)]; }
    QVariant value(int row) const;
    // Drops the room kept for growing, once the last row is in.
    void finish();

private:
    // appendText() where the column is not text yet, or holds too much.
    void appendOtherText(const char* utf8, qsizetype size);
    void take(Kind kind, QMetaType::Type type = QMetaType::UnknownType);
    void toVariants();
    QVariant cell(int row) const;

    Kind m_kind = Kind::Empty;
    QMetaType::Type m_type = QMetaType::UnknownType;
    int m_count = 0;
    std::vector<bool> m_null;
    std::vector<qint64> m_numbers; // Integer, Date (day), DateTime (day * ms a day + ms)
    std::vector<double> m_reals;
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_ends; // Text: where each cell's bytes end
    std::vector<QVariant> m_variants;
};

} // namespace db
