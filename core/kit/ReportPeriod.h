#pragma once

class QDate;

namespace ui {
class DatePicker;
}

namespace core {

// The dates report windows load with.

// The first day of the month `date` falls in.
QDate monthStart(const QDate& date);

// The last `days` days: `to` shows today, `from` the day `days` days before.
void showLastDays(ui::DatePicker* from, ui::DatePicker* to, int days);

} // namespace core
