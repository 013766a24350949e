#include "controls/VariantConvert.h"

#include "controls/ControlError.h"

#include <cmath>
#include <limits>

namespace inkfield::convert {

namespace {

bool isIntegerType(int id) {
    switch (id) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isFloatType(int id) {
    return id == QMetaType::Double || id == QMetaType::Float;
}

// The value as a whole number, rounding fractions; strings that hold a
// number convert, anything else is a type mismatch.
long double wholeNumber(const QVariant& v) {
    const int id = v.metaType().id();
    if (id == QMetaType::ULongLong || id == QMetaType::ULong)
        return static_cast<long double>(v.toULongLong());
    if (isIntegerType(id))
        return static_cast<long double>(v.toLongLong());
    bool ok = false;
    double d = 0;
    if (isFloatType(id)) {
        d = v.toDouble(&ok);
    } else if (id == QMetaType::QString) {
        d = v.toString().trimmed().toDouble(&ok);
    }
    if (!ok || !std::isfinite(d))
        throw ControlError(ControlError::Kind::TypeMismatch);
    return std::nearbyint(static_cast<long double>(d));
}

template <class T> T ranged(const QVariant& v) {
    const long double n = wholeNumber(v);
    if (n < static_cast<long double>(std::numeric_limits<T>::min()) ||
        n > static_cast<long double>(std::numeric_limits<T>::max()))
        throw ControlError(ControlError::Kind::Overflow);
    return static_cast<T>(n);
}

} // namespace

bool isNumber(const QVariant& v) {
    const int id = v.metaType().id();
    return isIntegerType(id) || isFloatType(id);
}

std::int16_t toInt16(const QVariant& v) {
    return ranged<std::int16_t>(v);
}
std::int32_t toInt32(const QVariant& v) {
    return ranged<std::int32_t>(v);
}
std::uint8_t toUInt8(const QVariant& v) {
    return ranged<std::uint8_t>(v);
}

std::uint32_t toColor(const QVariant& v) {
    const long double n = wholeNumber(v);
    if (n < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        n > static_cast<long double>(std::numeric_limits<std::uint32_t>::max()))
        throw ControlError(ControlError::Kind::Overflow);
    return static_cast<std::uint32_t>(static_cast<long long>(n));
}

bool toBool(const QVariant& v) {
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return wholeNumber(v) != 0;
}

QString toText(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    if (isNumber(v) || v.canConvert<QString>())
        return v.toString();
    throw ControlError(ControlError::Kind::TypeMismatch);
}

QFont toFont(const QVariant& v) {
    if (v.metaType().id() != QMetaType::QFont)
        throw ControlError(ControlError::Kind::TypeMismatch);
    return v.value<QFont>();
}

QVariant toIntegerKeepingWidth(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        return QVariant::fromValue(toInt16(v));
    default:
        return QVariant::fromValue(toInt32(v));
    }
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNumber(a) && isNumber(b)) {
        if (isFloatType(a.metaType().id()) || isFloatType(b.metaType().id()))
            return a.toDouble() == b.toDouble();
        const bool aNeg = a.toLongLong() < 0 && a.metaType().id() != QMetaType::ULongLong;
        const bool bNeg = b.toLongLong() < 0 && b.metaType().id() != QMetaType::ULongLong;
        if (aNeg != bNeg)
            return false;
        return aNeg ? a.toLongLong() == b.toLongLong() : a.toULongLong() == b.toULongLong();
    }
    if (a.metaType() != b.metaType())
        return false;
    return a == b;
}

} // namespace inkfield::convert
