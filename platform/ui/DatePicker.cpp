#include "ui/DatePicker.h"

namespace ui {

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDate(QDate::currentDate());
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::Change);
}

void DatePicker::setCustomFormat(const QString& format) {
    setDisplayFormat(format);
}

} // namespace ui
