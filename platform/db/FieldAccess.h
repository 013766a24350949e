#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// Null-aware readers shared by every kind of result set: a null field reads
// as empty text, 0, an invalid date or false. Derived supplies
// value(column) for the current row.
template <class Derived> class FieldAccess {
public:
    bool isNull(const QString& column) const { return self().value(column).isNull(); }
    QString text(const QString& column) const {
        const QVariant v = self().value(column);
        return v.isNull() ? QString() : v.toString();
    }
    double number(const QString& column) const {
        const QVariant v = self().value(column);
        return v.isNull() ? 0.0 : v.toDouble();
    }
    qint64 integer(const QString& column) const {
        const QVariant v = self().value(column);
        return v.isNull() ? 0 : v.toLongLong();
    }
    bool flag(const QString& column) const {
        const QVariant v = self().value(column);
        return !v.isNull() && v.toBool();
    }
    QDate date(const QString& column) const {
        const QVariant v = self().value(column);
        if (v.isNull())
            return {};
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().date();
        return v.toDate();
    }
    QDateTime dateTime(const QString& column) const {
        const QVariant v = self().value(column);
        return v.isNull() ? QDateTime() : v.toDateTime();
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

} // namespace db
