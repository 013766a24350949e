#pragma once

#include "reports/staff/StaffReportWindow.h"

class QLabel;

namespace crewbook {

// The sale staff windows, one design: an area (blank for every area), the
// staff member, who must be named, and the period. Preview and Print check
// the box being left first, so the staff code is one the staff list holds
// for the user's branch whenever the user entered the box; a window whose
// staff box was never entered runs with the empty code. The report is
// titled with the window text and shows the period as its months.
class SaleStaffWindow : public StaffReportWindow {
    Q_OBJECT
public:
    ~SaleStaffWindow() override;

    // The period as the report prints it: "MMM-yyyy to MMM-yyyy", the
    // months in the locale's abbreviations, the days left out.
    static QString periodText(const QDate& from, const QDate& to);

    QLabel* Label1 = nullptr;

protected:
    // Where the focus goes once F1 or "..." chose a staff member, and
    // whether moving to the staff box's "..." button checks the box first.
    enum class StaffChosen { GoesToPreview, GoesToFrom };
    SaleStaffWindow(const char* windowText, StaffChosen chosen, bool staffButtonChecks,
                    QWidget* parent);

    // The area as the procedures take it: the box's text, null when the box
    // is empty (every area).
    QVariant areaOrNull() const;

    void Form_Load() override;
    std::optional<QString> title() override;
    std::optional<QVariant> parameterField1() override;
};

} // namespace crewbook
