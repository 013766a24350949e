#include "core/report/ReportFont.h"

namespace core {

QFont reportFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace core
