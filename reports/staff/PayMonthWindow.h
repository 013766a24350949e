#pragma once

#include "reports/staff/StaffReportWindow.h"

class QLabel;

namespace crewbook {

// The windows over one pay month of the staff: the month picker alone
// (month and year shown, kept on the first of the month, which is how the
// pay tables store a month) and the buttons, none of which runs a check.
// The focus starts on Close and goes on to Preview, Print and the month.
// A window gives its report title, its paper orientation, its query over
// reportMonth() and its definition.
class PayMonthWindow : public StaffReportWindow {
    Q_OBJECT
public:
    ~PayMonthWindow() override;

    QLabel* Label7 = nullptr;

protected:
    PayMonthWindow(const QString& windowText, const QString& reportTitle,
                   report::PaperOrientation orientation, QWidget* parent);

    void Form_Load() override;
    std::optional<QString> title() override;

private:
    QString m_reportTitle;
};

} // namespace crewbook
