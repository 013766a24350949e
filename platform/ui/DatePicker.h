#pragma once

#include <QDateEdit>

namespace ui {

// The date picker of the windows: a date box with a calendar popup and one of
// the custom formats the windows use ("dd/MM/yyyy", "dd-MM-yyyy",
// "dd-MMM-yyyy", "MMM-yyyy"). Change is raised whenever the value changes,
// by the user or by code.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate Value() const { return date(); }
    void setValue(const QDate& value) { setDate(value); }
    QString CustomFormat() const { return displayFormat(); }
    void setCustomFormat(const QString& format);

signals:
    void Change();
};

} // namespace ui
