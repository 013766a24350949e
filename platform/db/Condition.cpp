#include "db/Condition.h"

#include <QDate>
#include <QDateTime>

namespace db {

namespace {

bool isNumeric(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Condition::test(const QVariant& cell) const {
    if (value.isNull())
        return match == Match::Equals && cell.isNull();
    if (cell.isNull())
        return false;
    const Qt::CaseSensitivity cs =
        compare == Compare::IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (match == Match::Equals) {
        if (isNumeric(value)) {
            bool ok = false;
            const double c = cell.toDouble(&ok);
            return ok && c == value.toDouble();
        }
        const int type = value.metaType().id();
        if (type == QMetaType::QDate) {
            const QDate c = cell.metaType().id() == QMetaType::QDateTime ? cell.toDateTime().date()
                                                                         : cell.toDate();
            return c == value.toDate();
        }
        if (type == QMetaType::QDateTime)
            return cell.toDateTime() == value.toDateTime();
        return QString::compare(cell.toString(), value.toString(), cs) == 0;
    }
    const QString text = cell.toString();
    if (match == Match::BeginsWith)
        return text.startsWith(value.toString(), cs);
    return text.contains(value.toString(), cs);
}

} // namespace db
