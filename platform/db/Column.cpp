#include "db/Column.h"

#include "db/Error.h"

#include <QDateTime>
#include <QString>

namespace db {

namespace {

constexpr qint64 msecsPerDay = 86400000;

} // namespace

void Column::take(Kind kind, QMetaType::Type type) {
    // The rows so far were all NULL: each gets an empty slot of the new kind.
    m_kind = kind;
    m_type = type;
    const auto n = static_cast<size_t>(m_count);
    switch (kind) {
    case Kind::Integer:
    case Kind::Date:
    case Kind::DateTime:
        m_numbers.assign(n, 0);
        break;
    case Kind::Real:
        m_reals.assign(n, 0);
        break;
    case Kind::Text:
        m_ends.assign(n, 0);
        break;
    case Kind::Variant:
        m_variants.assign(n, QVariant());
        break;
    case Kind::Empty:
        break;
    }
}

QVariant Column::integerValue(qint64 value, QMetaType::Type type) {
    switch (type) {
    case QMetaType::Int:
        return QVariant(static_cast<int>(value));
    case QMetaType::UInt:
        return QVariant(static_cast<uint>(value));
    case QMetaType::Bool:
        return QVariant(value != 0);
    default:
        return QVariant(static_cast<qlonglong>(value));
    }
}

QVariant Column::dateValue(qint64 julianDay) {
    return QVariant(QDate::fromJulianDay(julianDay));
}

QVariant Column::dateTimeValue(qint64 julianDay, int msecsOfDay) {
    return QVariant(
        QDateTime(QDate::fromJulianDay(julianDay), QTime::fromMSecsSinceStartOfDay(msecsOfDay)));
}

QVariant Column::cell(int row) const {
    const auto i = static_cast<size_t>(row);
    switch (m_kind) {
    case Kind::Integer:
        return integerValue(m_numbers[i], m_type);
    case Kind::Real:
        return QVariant(m_reals[i]);
    case Kind::Text: {
        const std::uint32_t begin = i == 0 ? 0 : m_ends[i - 1];
        return QVariant(
            QString::fromUtf8(m_bytes.data() + begin, static_cast<qsizetype>(m_ends[i] - begin)));
    }
    case Kind::Date:
        return dateValue(m_numbers[i]);
    case Kind::DateTime:
        return dateTimeValue(m_numbers[i] / msecsPerDay,
                             static_cast<int>(m_numbers[i] % msecsPerDay));
    case Kind::Variant:
        return m_variants[i];
    case Kind::Empty:
        break;
    }
    return {};
}

QVariant Column::value(int row) const {
    if (row < 0 || row >= m_count || m_null[static_cast<size_t>(row)])
        return {};
    return cell(row);
}

void Column::toVariants() {
    std::vector<QVariant> all;
    all.reserve(static_cast<size_t>(m_count) + 1);
    for (int row = 0; row < m_count; ++row)
        all.push_back(value(row));
    m_numbers = {};
    m_reals = {};
    m_bytes = {};
    m_ends = {};
    m_kind = Kind::Variant;
    m_type = QMetaType::UnknownType;
    m_variants = std::move(all);
}

void Column::appendNull() {
    switch (m_kind) {
    case Kind::Integer:
    case Kind::Date:
    case Kind::DateTime:
        m_numbers.push_back(0);
        break;
    case Kind::Real:
        m_reals.push_back(0);
        break;
    case Kind::Text:
        m_ends.push_back(m_ends.empty() ? 0 : m_ends.back());
        break;
    case Kind::Variant:
        m_variants.emplace_back();
        break;
    case Kind::Empty:
        break;
    }
    m_null.push_back(true);
    ++m_count;
}

void Column::appendInteger(qint64 value, QMetaType::Type type) {
    if (m_kind == Kind::Empty)
        take(Kind::Integer, type);
    if (m_kind != Kind::Integer || m_type != type) {
        appendVariant(integerValue(value, type));
        return;
    }
    m_numbers.push_back(value);
    m_null.push_back(false);
    ++m_count;
}

void Column::appendReal(double value) {
    if (m_kind == Kind::Empty)
        take(Kind::Real);
    if (m_kind != Kind::Real) {
        appendVariant(QVariant(value));
        return;
    }
    m_reals.push_back(value);
    m_null.push_back(false);
    ++m_count;
}

void Column::appendOtherText(const char* utf8, qsizetype size) {
    if (m_kind == Kind::Empty) {
        take(Kind::Text);
        appendText(utf8, size);
        return;
    }
    if (m_kind != Kind::Text) {
        appendVariant(QVariant(QString::fromUtf8(utf8, size)));
        return;
    }
    throw Error(QStringLiteral("The result holds more text in one column than can be kept."));
}

void Column::appendDate(qint64 julianDay) {
    if (m_kind == Kind::Empty)
        take(Kind::Date);
    if (m_kind != Kind::Date) {
        appendVariant(dateValue(julianDay));
        return;
    }
    m_numbers.push_back(julianDay);
    m_null.push_back(false);
    ++m_count;
}

void Column::appendDateTime(qint64 julianDay, int msecsOfDay) {
    if (m_kind == Kind::Empty)
        take(Kind::DateTime);
    if (m_kind != Kind::DateTime) {
        appendVariant(dateTimeValue(julianDay, msecsOfDay));
        return;
    }
    m_numbers.push_back(julianDay * msecsPerDay + msecsOfDay);
    m_null.push_back(false);
    ++m_count;
}

void Column::appendVariant(const QVariant& value) {
    if (value.isNull()) {
        appendNull();
        return;
    }
    if (m_kind == Kind::Empty)
        take(Kind::Variant);
    if (m_kind != Kind::Variant)
        toVariants();
    m_variants.push_back(value);
    m_null.push_back(false);
    ++m_count;
}

namespace {

// Long lists give back what their growth left unused; a few rows' worth is
// not worth another allocation.
template <class V> void trim(V& v) {
    if ((v.capacity() - v.size()) * sizeof(typename V::value_type) > 4096)
        v.shrink_to_fit();
}

} // namespace

void Column::finish() {
    if (m_null.capacity() - m_null.size() > 4096 * 8)
        m_null.shrink_to_fit();
    trim(m_numbers);
    trim(m_reals);
    trim(m_bytes);
    trim(m_ends);
    trim(m_variants);
}

} // namespace db
