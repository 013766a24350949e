#pragma once

#include "reports/staff/StaffReportWindow.h"

class QLabel;

namespace crewbook {

// The yearly recovery windows, one design: a branch, then an area (area
// wise) or an area manager (staff wise), the year and the month to sort by.
// Each run has the server refill the connection's TempRecoveryCards for the
// year, then reads it narrowed by the boxes (every branch when the branch
// box is blank, whatever branch the user works in) and sorted highest first
// by the chosen month or by the year's total. A code typed but not yet
// checked is read as typed, without its blanks: Preview and Print check
// nothing. Both windows print CrpRecoveryYearlyAreaWise under the same
// title.
class RecoveryYearlyWindow : public StaffReportWindow {
    Q_OBJECT
public:
    ~RecoveryYearlyWindow() override;

    QLabel* Label1 = nullptr;

protected:
    // Which rows the work table holds, and which box narrows them.
    enum class RecoveryBy { Area, Manager };
    RecoveryYearlyWindow(RecoveryBy by, const QString& windowText, QWidget* parent);

    void Form_Load() override;
    void prepare(db::Connection& conn) override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;
    std::optional<QVariant> parameterField1() override;

private:
    RecoveryBy m_by;
};

} // namespace crewbook
