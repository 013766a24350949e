#include "report/TextObject.h"

namespace report {

namespace {
QFont defaultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}
} // namespace

TextObject::TextObject(QString name, const QRectF& rect, QString text)
    : ReportObject(std::move(name), rect)
    , m_text(std::move(text))
    , m_font(defaultFont()) {}

bool TextObject::isUrdu() const {
    return m_font.family().compare(QLatin1String(UrduFontFamily), Qt::CaseInsensitive) == 0;
}

} // namespace report
