#include "entry/pay/PayWindowParts.h"

#include "ui/DatePicker.h"
#include "ui/Twips.h"

#include <QLabel>

namespace dealdesk {

QLabel* advanceLabel(QWidget* window, int leftTwips, int topTwips) {
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LblAdvance"));
    label->setGeometry(ui::px(leftTwips), ui::px(topTwips), ui::px(2300), ui::px(420));
    QPalette magenta = label->palette();
    magenta.setColor(QPalette::WindowText, QColor(0xff, 0x00, 0xff));
    label->setPalette(magenta);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void keepOnFirstDay(ui::DatePicker* month, std::function<void()> alsoOnChange) {
    QObject::connect(month, &ui::DatePicker::Change, month,
                     [month, after = std::move(alsoOnChange)] {
                         core::guarded([&] {
                             const QDate d = month->Value();
                             if (d.isValid() && d.day() != 1)
                                 month->setValue(QDate(d.year(), d.month(), 1));
                             if (after)
                                 after();
                         });
                     });
}

} // namespace dealdesk
