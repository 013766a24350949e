#include "urdu/UrduFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace urdu {

QString fontFile() {
    return QStringLiteral(":/urdu/KhatUrdu.ttf");
}

bool registerFont() {
    // Every library that links this one carries its own copy of the flag;
    // the font database is what they share.
    static bool registered = false;
    if (!registered) {
        registered = QFontDatabase::families().contains(QString::fromLatin1(FontFamily)) ||
                     QFontDatabase::addApplicationFont(fontFile()) >= 0;
    }
    return registered;
}

QFont font(qreal pointSize) {
    QFont f(QString::fromLatin1(FontFamily));
    f.setPointSizeF(pointSize);
    f.setWeight(QFont::Normal);
    // The glyph codes mean nothing in any other font: never let the engine
    // pick a look-alike family.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace urdu
