#include "core/kit/ReportPeriod.h"

#include "ui/DatePicker.h"

#include <QDate>

namespace core {

QDate monthStart(const QDate& date) {
    return QDate(date.year(), date.month(), 1);
}

void showLastDays(ui::DatePicker* from, ui::DatePicker* to, int days) {
    const QDate today = QDate::currentDate();
    from->setValue(today.addDays(-days));
    to->setValue(today);
}

} // namespace core
