#include "UrduFont.h"

#include <QFontDatabase>

namespace urdu {

QString fontFile() {
    return QStringLiteral(":/urdu/KhatUrdu.ttf");
}

bool registerFont() {
    static int id = -1;
    if (id < 0)
        id = QFontDatabase::addApplicationFont(fontFile());
    return id >= 0;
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
