#pragma once

#include "reports/staff/StaffReportWindow.h"

class QLabel;

namespace crewbook {

// Whose units a yearly report counts: the account's area manager, secretary
// area manager or driver.
enum class YearlyRole { AreaManager, SecretaryAreaManager, Driver };
// Which accounts it counts: sales or orders.
enum class YearlyFigures { Sales, Orders };
// The branch row: shown, present but hidden (it never takes the focus or a
// click, and no branch is ever passed), or not there at all.
enum class BranchRow { Shown, Hidden, None };

// What sets one yearly window apart from the others.
struct YearlyReportSetup {
    const char* objectName;
    QString windowText;
    QString heading; // Label1
    // The server procedure that returns the rows; named here, never typed.
    QString procedure;
    YearlyRole role;
    YearlyFigures figures;
    BranchRow branch = BranchRow::Shown;
};

// The design of the six yearly sale and order windows: an optional branch,
// staff member and product (blank boxes mean all), the year and the month to
// rank by. Preview and Print hand all of it to the window's procedure, which
// returns the rows with their twelve month columns already in order, and
// print them on CrpSaleYearly under the window's Urdu title with the year.
// Preview and Print do not check a code still being typed: it goes to the
// procedure as it stands (the staff code in capitals).
class YearlyReportForm : public StaffReportWindow {
    Q_OBJECT
public:
    ~YearlyReportForm() override;

    // The procedure's ordering argument: the chosen month ("Mar") followed
    // by " desc", or, with no month or the blank item, the year's total.
    QString ordering() const;
    // A code box's text as the procedure takes it: as it stands, or the
    // empty text when it holds only blanks.
    static QString codeArgument(const inkfield::Txt* box);
    // The report title: the role, then sale or order, then yearly, in the
    // display font's glyph codes.
    static QString titleOf(YearlyRole role, YearlyFigures figures);

    QLabel* Label1 = nullptr;

protected:
    YearlyReportForm(YearlyReportSetup setup, QWidget* parent);

    void Form_Load() override;
    core::ReportQuery query() override;
    std::shared_ptr<report::Report> definition() override;
    std::optional<QString> title() override;
    std::optional<QVariant> parameterField1() override;

private:
    void buildControls();
    void wireRows();

    YearlyReportSetup m_setup;
};

} // namespace crewbook
