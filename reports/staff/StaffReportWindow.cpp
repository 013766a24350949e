#include "reports/staff/StaffReportWindow.h"

#include "controls/InkfieldEnums.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "core/kit/ReportPeriod.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

namespace crewbook {

namespace {

using core::ControlDef;

// The code boxes are set in the font the windows were designed with.
constexpr double CodeFontPoints = 12;
constexpr const char* CodeFont = "MS Sans Serif";
constexpr double NameFontPoints = 9.75;

QList<ControlDef> rowControls(const char* keys, const char16_t* word, ControlDef code,
                              inkfield::UTxt** name, const char* nameName, QPushButton** button,
                              const char* buttonName, int top) {
    using namespace core::rowParts;
    code.fontName = CodeFont;
    code.fontPoints = CodeFontPoints;
    ControlDef shown = named(name, nameName, top);
    shown.fontPoints = NameFontPoints;
    return {caption(keys, word, top), code, shown, dots(button, buttonName, top)};
}

bool lookup(core::CodeRow* row, int mode) {
    return row ? row->Lookup(mode) : false;
}

} // namespace

StaffReportWindow::StaffReportWindow(core::ReportSpec spec, QWidget* parent)
    : core::ReportWindow(std::move(spec), parent) {}

StaffReportWindow::~StaffReportWindow() = default;

QDate StaffReportWindow::firstOfMonth(const QDate& date) {
    return core::monthStart(date);
}

QList<ControlDef> StaffReportWindow::staffControls(int top, int tabIndex, bool required) {
    ControlDef code = core::rowParts::code(&TxtStaffID, "TxtStaffID", top, tabIndex);
    code.required = required;
    QList<ControlDef> row = rowControls("wrkr", u"ورکر", code, &TxtStaffName, "TxtStaffName",
                                        &BtnStaff, "BtnStaff", top);
    // "..." opens the staff search itself: checking the box on the way to
    // it would open the search twice for one click. A window whose design
    // says otherwise sets its button so.
    row.back().causesValidation = false;
    return row;
}

QList<ControlDef> StaffReportWindow::areaControls(int top, int tabIndex) {
    ControlDef code = core::rowParts::code(&TxtAreaCode, "TxtAreaCode", top, tabIndex);
    code.masked = int(inkfield::Masked::ProperCase);
    code.required = true;
    return rowControls("elaqo", u"علاقہ", code, &TxtAreaName, "TxtAreaName", &BtnArea, "BtnArea",
                       top);
}

QList<ControlDef> StaffReportWindow::branchControls(int top, int tabIndex) {
    ControlDef code = core::rowParts::code(&TxtBranchID, "TxtBranchID", top, tabIndex);
    code.masked = int(inkfield::Masked::Num);
    code.maxLength = 4;
    code.rightAlign = true;
    return rowControls("branc", u"برانچ", code, &TxtBranchName, "TxtBranchName", &BtnBranch,
                       "BtnBranch", top);
}

QList<ControlDef> StaffReportWindow::productControls(int top, int tabIndex) {
    ControlDef code = core::rowParts::code(&TxtProductID, "TxtProductID", top, tabIndex);
    return rowControls("prwDkT", u"پروڈکٹ", code, &TxtProductName, "TxtProductName", &BtnProduct,
                       "BtnProduct", top);
}

ControlDef StaffReportWindow::monthListControl(core::TwipsRect at, int tabIndex) {
    return {.kind = core::ControlKind::List,
            .slot = &CmbMonth,
            .name = "CmbMonth",
            .at = at,
            .tabIndex = tabIndex};
}

ControlDef StaffReportWindow::headingControl(const char* text, QLabel** slot) {
    return {.kind = core::ControlKind::Label,
            .slot = slot ? core::ControlSlot(slot) : core::ControlSlot(),
            .name = "Label1",
            .text = text,
            .at = {240, 120, 5400, 495},
            .fontPoints = 18,
            .fontName = "Arial",
            .bold = true};
}

QList<ControlDef> StaffReportWindow::yearControls(core::TwipsRect at, int tabIndex) {
    return {{.kind = core::ControlKind::UrduLabel,
             .name = "Label7",
             .glyphs = "\xBB\x42\x70",
             .word = u"سال",
             .at = {at.left, at.top - 420, at.width, 420}},
            dateRow(&DtpTo, "DtpTo", at, tabIndex)};
}

void StaffReportWindow::wireStaff(core::StaffBoxRule rule, QWidget* next) {
    core::CodeRowDef def = core::staffReportStaffRow(rule, TxtStaffID, TxtStaffName, BtnStaff);
    def.afterF1 = core::goesTo(next);
    def.afterButton = core::goesTo(next);
    m_staff = &addRow(std::move(def));
    focus().onLostFocus(TxtStaffID, [this] { TxtStaffID->SetText(TxtStaffID->Text().toUpper()); });
}

void StaffReportWindow::wireArea(QWidget* next, const QString& typedOverName) {
    core::CodeRowDef def = core::staffReportAreaRow(TxtAreaCode, TxtAreaName, BtnArea);
    def.empty = core::EmptyCode::PassesBare;
    if (!typedOverName.isEmpty())
        def.nameDropped = [this, typedOverName] { TxtAreaName->SetText(typedOverName); };
    def.afterF1 = core::goesTo(next);
    def.afterButton = core::goesTo(next);
    m_area = &addRow(std::move(def));
}

void StaffReportWindow::wireBranch(QWidget* next, bool trimmed) {
    core::CodeRowDef def = core::staffReportBranchRow(TxtBranchID, TxtBranchName, BtnBranch);
    def.empty = trimmed ? core::EmptyCode::Passes : core::EmptyCode::PassesBare;
    def.afterF1 = core::goesTo(next);
    def.afterButton = core::goesTo(next);
    m_branch = &addRow(std::move(def));
}

void StaffReportWindow::wireProduct(QWidget* next) {
    core::CodeRowDef def = core::staffReportProductRow(TxtProductID, TxtProductName, BtnProduct);
    def.empty = core::EmptyCode::PassesBare;
    def.afterF1 = core::goesTo(next);
    def.afterButton = core::goesTo(next);
    m_product = &addRow(std::move(def));
}

bool StaffReportWindow::LookupStaff(int mode) {
    return lookup(m_staff, mode);
}
bool StaffReportWindow::LookupArea(int mode) {
    return lookup(m_area, mode);
}
bool StaffReportWindow::LookupBranch(int mode) {
    return lookup(m_branch, mode);
}
bool StaffReportWindow::LookupProduct(int mode) {
    return lookup(m_product, mode);
}

void StaffReportWindow::setMonthDefault() {
    DtpTo->setValue(firstOfMonth(QDate::currentDate()));
    if (m_keepsFirstOfMonth)
        return;
    m_keepsFirstOfMonth = true;
    connect(DtpTo, &ui::DatePicker::Change, this, [this] {
        const QDate first = firstOfMonth(DtpTo->Value());
        if (DtpTo->Value() != first)
            DtpTo->setValue(first);
    });
}

QDate StaffReportWindow::reportMonth() const {
    return firstOfMonth(DtpTo->Value());
}

void StaffReportWindow::setRangeDefault() {
    const QDate today = QDate::currentDate();
    DtpTo->setValue(today);
    DtpFrom->setValue(firstOfMonth(today.addDays(-90)));
}

db::Params StaffReportWindow::periodBounds() const {
    return {DtpFrom->Value(), DtpTo->Value().addDays(1)};
}

void StaffReportWindow::setYearDefault() {
    DtpTo->setValue(QDate::currentDate());
    CmbMonth->clear();
    CmbMonth->addItems({QString(), QStringLiteral("Jan"), QStringLiteral("Feb"),
                        QStringLiteral("Mar"), QStringLiteral("Apr"), QStringLiteral("May"),
                        QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
                        QStringLiteral("Dec")});
    CmbMonth->setCurrentIndex(-1);
}

int StaffReportWindow::reportYear() const {
    return DtpTo->Value().year();
}

int StaffReportWindow::monthPosition() const {
    const int position = CmbMonth->currentIndex();
    return position >= 1 && position <= 12 ? position : 0;
}

} // namespace crewbook
