#include "core/kit/NumberText.h"

#include <cmath>

namespace core {

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString plainNumber(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Amounts carry at most four decimals in the database; more would only
    // show the binary noise of a sum.
    QString s = QString::number(value, 'f', 4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QVariant numberOrNull(const QString& text) {
    if (text.trimmed().isEmpty())
        return QVariant();
    return QVariant(leadingNumber(text));
}

QString numberText(const QVariant& value) {
    if (!value.isValid() || value.isNull() || value.toString().trimmed().isEmpty())
        return QString();
    return plainNumber(value.toDouble());
}

} // namespace core
