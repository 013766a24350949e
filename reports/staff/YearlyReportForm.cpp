#include "reports/staff/YearlyReportForm.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "reports/staff/CrpSaleYearly.h"
#include "reports/staff/MonthColumns.h"
#include "reports/staff/RowLayout.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace crewbook {

namespace {

using core::ControlDef;

// The rows stand one below the other, each code and name box under its own
// caption.
constexpr int FirstRowTop = 1800, RowStep = 840;

// The title's three parts in the display font's glyph codes, joined by one
// blank: the role, sale or order, yearly.
const char* const AreaManagerGlyphs = "\x6A\x57\xCF\xC5\xCF\xC2\x20\x42\xD0\x6A\xD0\x41";
const char* const SecretaryGlyphs = "\x20\xCD\x6A\x93\x6A\xB9\xCF\x70";
const char* const DriverGlyphs = "\x69\xCC\xCF\xD8\x41\x69\x94";
const char* const SaleGlyphs = "\xBC\xCF\x70";
const char* const OrderGlyphs = "\x69\x94\x69\x43";
const char* const YearlyGlyphs = "\xC8\xC6\xDC\x42\x70";

} // namespace

YearlyReportForm::YearlyReportForm(YearlyReportSetup setup, QWidget* parent)
    : StaffReportWindow({.windowText = setup.windowText,
                         .previewValidates = false,
                         .printValidates = false,
                         .dateFormat = "yyyy"},
                        parent)
    , m_setup(std::move(setup)) {
    setObjectName(QLatin1String(m_setup.objectName));
    buildControls();
    wireRows();
}

YearlyReportForm::~YearlyReportForm() = default;

void YearlyReportForm::buildControls() {
    const bool hasBranch = m_setup.branch != BranchRow::None;
    // Tab order: the boxes top to bottom, the year, the month, the kit's
    // Preview, Print and Close, then the "..." buttons.
    const int first = hasBranch ? 1 : 0;
    int top = FirstRowTop;
    const QByteArray heading = m_setup.heading.toLatin1();
    QList<ControlDef> rows = {headingControl(heading.constData(), &Label1)};
    if (hasBranch) {
        rows << captionsAbove(branchControls(top, 0), BranchCaptions);
        top += RowStep;
    }
    rows << captionsAbove(staffControls(top, first, false), StaffCaptions);
    top += RowStep;
    rows << captionsAbove(productControls(top, first + 1), ProductCaptions);
    top += RowStep;
    rows << yearControls({core::rowParts::CodeLeft, top, 1260}, first + 2)
         << monthListControl({6900, top, 1500}, first + 3);
    layOutControls(rows);

    // Leaving a box for the staff search does not check the box; the branch
    // and product searches do.
    int tab = first + 7;
    focus().add(BtnStaff, tab++, false);
    if (hasBranch)
        focus().add(BtnBranch, tab++, true);
    focus().add(BtnProduct, tab, true);
    if (m_setup.branch == BranchRow::Hidden) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{TxtBranchID, TxtBranchName, BtnBranch,
                                             findChild<QLabel*>(QStringLiteral("Label9")),
                                             findChild<QLabel*>(QStringLiteral("Label10"))})
            control->hide();
    }
}

void YearlyReportForm::wireRows() {
    if (m_setup.branch != BranchRow::None)
        wireBranch(TxtStaffID, true);
    wireStaff(core::StaffBoxRule::EmptyMeansAll, TxtProductID);
    wireProduct(DtpTo);
}

void YearlyReportForm::Form_Load() {
    setYearDefault();
}

QString YearlyReportForm::ordering() const {
    if (const int month = monthPosition())
        return CmbMonth->itemText(month) + QStringLiteral(" desc");
    return yearTotal() + QStringLiteral(" desc");
}

QString YearlyReportForm::codeArgument(const inkfield::Txt* box) {
    const QString text = box->Text();
    return text.trimmed().isEmpty() ? QString() : text;
}

QString YearlyReportForm::titleOf(YearlyRole role, YearlyFigures figures) {
    QByteArray glyphs = role == YearlyRole::Driver ? DriverGlyphs : AreaManagerGlyphs;
    if (role == YearlyRole::SecretaryAreaManager)
        glyphs += SecretaryGlyphs;
    glyphs += ' ';
    glyphs += figures == YearlyFigures::Sales ? SaleGlyphs : OrderGlyphs;
    glyphs += ' ';
    glyphs += YearlyGlyphs;
    return QString::fromLatin1(glyphs);
}

core::ReportQuery YearlyReportForm::query() {
    // The driver windows ask for every branch whatever the hidden box holds.
    const QString branch =
        m_setup.branch == BranchRow::Shown ? codeArgument(TxtBranchID) : QString();
    return {
        QStringLiteral("SELECT * FROM %1(?, ?, ?, ?, ?)").arg(m_setup.procedure),
        {reportYear(), codeArgument(TxtStaffID), branch, codeArgument(TxtProductID), ordering()}};
}

std::shared_ptr<report::Report> YearlyReportForm::definition() {
    return std::make_shared<CrpSaleYearly>();
}

std::optional<QString> YearlyReportForm::title() {
    return titleOf(m_setup.role, m_setup.figures);
}

std::optional<QVariant> YearlyReportForm::parameterField1() {
    return QString::number(reportYear());
}

} // namespace crewbook
