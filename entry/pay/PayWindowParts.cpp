#include "entry/pay/PayWindowParts.h"

#include "ui/DatePicker.h"

namespace dealdesk {

core::ControlDef advanceLabel(QLabel** slot, int leftTwips, int topTwips) {
    return {.kind = core::ControlKind::Label,
            .slot = slot,
            .name = "LblAdvance",
            .at = {leftTwips, topTwips, 2300, 420},
            .alignment = Qt::AlignRight | Qt::AlignVCenter,
            .colour = QColor(0xff, 0x00, 0xff)};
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
