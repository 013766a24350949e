#include "reports/staff/RecoveryYearlyWindow.h"

#include "controls/Txt.h"
#include "core/kit/ParameterRows.h"
#include "db/Connection.h"
#include "reports/staff/CrpRecoveryYearlyAreaWise.h"
#include "reports/staff/MonthColumns.h"
#include "reports/staff/RowLayout.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QDate>
#include <stdexcept>

namespace crewbook {

namespace {

using core::rowParts::CodeLeft;
using core::rowParts::NameLeft;

constexpr int BranchTop = 1500, SecondTop = 2460, YearTop = 3420;

// The yearly recovery's title, the same in both windows.
const char* const Title =
    "\x4A\x70\x42\xC5\x50\x20\xCD\x69\xCC\xB9\xD0\x69\x20\xC8\xC6\xDC\x42\x70";

// Every row the procedure left; the conditions and the sort key are
// appended from fixed texts only.
const QString ReadSql = QStringLiteral("SELECT * FROM TempRecoveryCards WHERE 1 = 1");

} // namespace

RecoveryYearlyWindow::RecoveryYearlyWindow(RecoveryBy by, const QString& windowText,
                                           QWidget* parent)
    : StaffReportWindow({.windowText = windowText,
                         .previewValidates = false,
                         .printValidates = false,
                         .dateFormat = "yyyy"},
                        parent)
    , m_by(by) {
    const bool byArea = by == RecoveryBy::Area;
    // The focus order: branch, area or staff, year; the area-wise window
    // goes on to the month list, the staff-wise one leaves it last.
    const int monthTab = byArea ? 3 : 8;
    const int buttonsTab = byArea ? 4 : 3;
    QList<core::ControlDef> branch = captionsAbove(branchControls(BranchTop, 0), BranchCaptions);
    placeDots(branch, 7, true);
    QList<core::ControlDef> second =
        byArea ? captionsAbove(areaControls(SecondTop, 1), AreaCaptions)
               : captionsAbove(staffControls(SecondTop, 1, false), StaffCaptions);
    if (byArea)
        placeDots(second, 8, true);
    else
        placeDots(second, 6, false);
    QList<core::ControlDef> rows;
    rows << headingControl(byArea ? "Recovery Yearly Area Wise" : "Recovery Yearly Staff Wise",
                           &Label1)
         << branch << second << yearControls({CodeLeft, YearTop, 1260, 480}, 2)
         << monthListControl({NameLeft + 1680, YearTop, 1800}, monthTab);
    layOutControls(rows);
    placeButtons(*this, buttonsTab);
    wireBranch(byArea ? static_cast<QWidget*>(TxtAreaCode) : TxtStaffID, true);
    if (byArea)
        wireArea(DtpTo);
    else
        wireStaff(core::StaffBoxRule::EmptyMeansAll, DtpTo);
}

RecoveryYearlyWindow::~RecoveryYearlyWindow() = default;

void RecoveryYearlyWindow::Form_Load() {
    setYearDefault();
}

void RecoveryYearlyWindow::prepare(db::Connection& conn) {
    conn.callProcedure(m_by == RecoveryBy::Area ? QStringLiteral("SPRecoveryYearlyAreaWise")
                                                : QStringLiteral("SPRecoveryYearlyStaffWise"),
                       {reportYear()});
}

core::ReportQuery RecoveryYearlyWindow::query() {
    QString sql = ReadSql;
    db::Params params;
    // A blank box reads every row. A code is compared trimmed, as its
    // lookup found it: a code the box accepted with a blank around it still
    // names its rows.
    const inkfield::Txt* box = m_by == RecoveryBy::Area ? TxtAreaCode : TxtStaffID;
    if (const QString code = box->Text().trimmed(); !code.isEmpty()) {
        sql += m_by == RecoveryBy::Area ? QStringLiteral(" AND AreaCode = ?")
                                        : QStringLiteral(" AND AMStaffID = ?");
        params << code;
    }
    if (const QString branch = TxtBranchID->Text().trimmed(); !branch.isEmpty()) {
        bool number = false;
        const int branchCode = branch.toInt(&number);
        if (!number)
            throw std::invalid_argument("The branch code \"" + branch.toStdString() +
                                        "\" is not a number.");
        sql += QStringLiteral(" AND BranchCode = ?");
        params << branchCode;
    }
    // Rows of the same figure come by area, then manager.
    sql += QStringLiteral(" ORDER BY ") + monthSortKey(CmbMonth->currentIndex()) +
           QStringLiteral(" DESC, AreaCode, AMStaffID");
    return {sql, params};
}

std::shared_ptr<report::Report> RecoveryYearlyWindow::definition() {
    return std::make_shared<CrpRecoveryYearlyAreaWise>();
}

std::optional<QString> RecoveryYearlyWindow::title() {
    return QString::fromLatin1(Title);
}

std::optional<QVariant> RecoveryYearlyWindow::parameterField1() {
    return QString::number(reportYear());
}

} // namespace crewbook
