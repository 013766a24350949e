#pragma once

#include "report/ReportObject.h"

#include <QFont>

namespace report {

// A fixed text: a label, or a line that section code fills in (the firm's
// name, a computed total). Text in the Urdu display font holds glyph codes
// and is printed as stored.
class TextObject : public ReportObject {
public:
    TextObject(QString name, const QRectF& rect, QString text = {});

    ObjectKind kind() const override { return ObjectKind::Text; }

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    QFont font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    qint64 foreColor() const { return m_foreColor; }
    void setForeColor(qint64 color) { m_foreColor = color; }
    qint64 backColor() const { return m_backColor; }
    void setBackColor(qint64 color) { m_backColor = color; }

    bool isUrdu() const;

private:
    QString m_text;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qint64 m_foreColor = Black;
    qint64 m_backColor = NoColor;
};

} // namespace report
