#include "report/FieldObject.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace report {

FieldObject::FieldObject(QString name, const QRectF& rect, Source source, QString key)
    : TextObject(std::move(name), rect)
    , m_source(source)
    , m_key(std::move(key)) {}

void FieldObject::setNumberFormat(int decimals, bool thousandsSeparator) {
    m_decimals = decimals;
    m_thousands = thousandsSeparator;
}

void FieldObject::setValue(const QVariant& value) {
    m_value = value;
    setText(formatValue(value));
}

QString FieldObject::formatValue(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QLocale::c().toString(value.toDate(), m_dateFormat);
    case QMetaType::QDateTime:
        return QLocale::c().toString(value.toDateTime(), m_dateFormat);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar: {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(m_thousands ? QLocale::NumberOptions{}
                                            : QLocale::OmitGroupSeparator);
        if (m_decimals >= 0)
            return locale.toString(value.toDouble(), 'f', m_decimals);
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return locale.toString(value.toDouble(), 'g', 15);
        return locale.toString(value.toLongLong());
    }
    default:
        return value.toString();
    }
}

} // namespace report
