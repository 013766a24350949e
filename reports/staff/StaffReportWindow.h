#pragma once

#include "core/kit/ReportWindow.h"
#include "core/kit/StaffReportRows.h"

class QComboBox;
class QDate;
class QLabel;

namespace inkfield {
class Txt;
class UTxt;
} // namespace inkfield

namespace ui {
class DatePicker;
}

namespace crewbook {

// The frame of every staff report window, on the kit's report window: the
// four kinds of code box (staff, area, branch, product) with their lookups,
// the period pickers and their load-time defaults. A window lays out the
// rows it has (each row's controls from the builders below, placed where it
// wants them), then wires each row with the control the focus moves to once
// F1 or "..." found a code; it declares its query and definition as every
// report window does.
class StaffReportWindow : public core::ReportWindow {
    Q_OBJECT
public:
    ~StaffReportWindow() override;

    // Validate or pick one code (1: the typed code, 2: F1, 3: "..."); false
    // for a window without the box.
    bool LookupStaff(int mode);
    bool LookupArea(int mode);
    bool LookupBranch(int mode);
    bool LookupProduct(int mode);

    inkfield::Txt* TxtStaffID = nullptr;
    inkfield::UTxt* TxtStaffName = nullptr;
    QPushButton* BtnStaff = nullptr;
    inkfield::Txt* TxtAreaCode = nullptr;
    inkfield::UTxt* TxtAreaName = nullptr;
    QPushButton* BtnArea = nullptr;
    inkfield::Txt* TxtBranchID = nullptr;
    inkfield::UTxt* TxtBranchName = nullptr;
    QPushButton* BtnBranch = nullptr;
    inkfield::Txt* TxtProductID = nullptr;
    inkfield::UTxt* TxtProductName = nullptr;
    QPushButton* BtnProduct = nullptr;
    ui::DatePicker* DtpFrom = nullptr;
    ui::DatePicker* DtpTo = nullptr;
    QComboBox* CmbMonth = nullptr;

    // The first day of the month of `date`.
    static QDate firstOfMonth(const QDate& date);

protected:
    StaffReportWindow(core::ReportSpec spec, QWidget* parent);

    // ---- the controls of a row at `top`: Urdu caption, code box, name box
    // and "..." button; the code box takes `tabIndex` ----
    // `required`: coloured as a box that must be filled.
    QList<core::ControlDef> staffControls(int top, int tabIndex, bool required);
    QList<core::ControlDef> areaControls(int top, int tabIndex);
    QList<core::ControlDef> branchControls(int top, int tabIndex);
    QList<core::ControlDef> productControls(int top, int tabIndex);
    // The month list of the yearly windows.
    core::ControlDef monthListControl(core::TwipsRect at, int tabIndex);
    // The window's Latin heading ("Label1", Arial 18 pt bold) over the tab
    // at the top left, kept in `slot` when given.
    static core::ControlDef headingControl(const char* text, QLabel** slot = nullptr);
    // The year picker of the yearly windows (DtpTo, in the window's date
    // format) at `at`, its caption "Label7" above it.
    QList<core::ControlDef> yearControls(core::TwipsRect at, int tabIndex);

    // ---- the rows at work, once the controls are laid out; `next` is where
    // the focus goes once F1 or "..." found a code ----
    // The staff code is upper-cased whenever the focus leaves its box.
    void wireStaff(core::StaffBoxRule rule, QWidget* next);
    // `typedOverName`, when given, is what the name box shows once the user
    // types over a shown area, in place of nothing.
    void wireArea(QWidget* next, const QString& typedOverName = {});
    // `trimmed`: a box holding only blanks counts as empty (every branch).
    void wireBranch(QWidget* next, bool trimmed = false);
    void wireProduct(QWidget* next);

    // ---- the frame's load-time defaults ----
    // A month: DtpTo on the first of the current month, and kept on day 1
    // whatever day the user picks, so a month is never read from a day
    // within it.
    void setMonthDefault();
    // The month DtpTo shows, as its first day, whatever day the picker
    // holds: the pay tables store a month on its first day, so a month read
    // from a day within it would be counted twice or not at all.
    QDate reportMonth() const;
    // A period: DtpTo today, DtpFrom 90 days back on the first of its month.
    void setRangeDefault();
    // A year: DtpTo today (it shows the year), CmbMonth the thirteen items
    // "", "Jan" .. "Dec" with none chosen.
    void setYearDefault();

    // The period as bounds of whole days, DtpFrom and the day after DtpTo,
    // for a query that takes a row when `from <= date AND date < next`: a
    // row stamped with a time of day on the last day is inside it.
    db::Params periodBounds() const;
    // ---- what the yearly windows read of their year and month ----
    // The year DtpTo shows; its day and month play no part.
    int reportYear() const;
    // The place of the month chosen in CmbMonth: 1 to 12 for "Jan" to "Dec",
    // 0 for none or the blank item.
    int monthPosition() const;

private:
    core::CodeRow* m_staff = nullptr;
    core::CodeRow* m_area = nullptr;
    core::CodeRow* m_branch = nullptr;
    core::CodeRow* m_product = nullptr;
    bool m_keepsFirstOfMonth = false;
};

} // namespace crewbook
