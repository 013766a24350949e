#include "core/kit/TitleLabel.h"

#include "ui/Twips.h"

#include <QFont>
#include <QLabel>

namespace core {

QLabel* titleLabel(QWidget* window, const char* name, const QString& text, int leftTwips,
                   int topTwips) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(ui::px(leftTwips), ui::px(topTwips));
    label->adjustSize();
    return label;
}

} // namespace core
