#include "db/CellText.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db::celltext {

namespace {

inline bool digits(const char* p, int count, int* out) {
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned d = static_cast<unsigned char>(p[i]) - unsigned('0');
        if (d > 9)
            return false;
        v = v * 10 + static_cast<int>(d);
    }
    *out = v;
    return true;
}

} // namespace

bool fixedDate(const char* text, qsizetype size, qint64* julianDay) {
    int y = 0;
    int m = 0;
    int d = 0;
    if (size < 10 || text[4] != '-' || text[7] != '-' || !digits(text, 4, &y) ||
        !digits(text + 5, 2, &m) || !digits(text + 8, 2, &d) || !QDate::isValid(y, m, d))
        return false;
    *julianDay = QDate(y, m, d).toJulianDay();
    return true;
}

bool fixedDateTime(const char* text, qsizetype size, qint64* julianDay, int* msecsOfDay) {
    int h = 0;
    int mi = 0;
    int s = 0;
    if (size != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' ||
        !digits(text + 11, 2, &h) || !digits(text + 14, 2, &mi) || !digits(text + 17, 2, &s) ||
        h > 23 || mi > 59 || s > 59 || !fixedDate(text, 10, julianDay))
        return false;
    *msecsOfDay = ((h * 60 + mi) * 60 + s) * 1000;
    return true;
}

QVariant looseDate(const QString& text) {
    const QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QVariant(d) : QVariant(text);
}

QVariant looseDateTime(const QString& text) {
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt.isValid() ? QVariant(dt) : QVariant(text);
}

} // namespace db::celltext
