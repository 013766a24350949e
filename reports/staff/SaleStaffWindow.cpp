#include "reports/staff/SaleStaffWindow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ParameterRows.h"
#include "reports/staff/RowLayout.h"
#include "ui/DatePicker.h"

#include <QDate>
#include <QLocale>
#include <QPushButton>

namespace crewbook {

namespace {

using core::rowParts::CodeLeft;
using core::rowParts::NameLeft;

constexpr int AreaTop = 1500, StaffTop = 2460, DateTop = 3420;

// What the area name box shows once the user types over a shown area:
// "all areas", which is what an emptied box then reports.
const char* const AreaPlaceholder = "\x9A\x6A\xD0\x41\x20\xBF\x42\xC1\x50";

} // namespace

SaleStaffWindow::SaleStaffWindow(const char* windowText, StaffChosen chosen, bool staffButtonChecks,
                                 QWidget* parent)
    : StaffReportWindow({.windowText = QString::fromLatin1(windowText), .dateFormat = "dd/MM/yyyy"},
                        parent) {
    QList<core::ControlDef> area = captionsAbove(areaControls(AreaTop, 0), AreaCaptions);
    placeDots(area, 8, true);
    QList<core::ControlDef> staff = captionsAbove(staffControls(StaffTop, 1, true), StaffCaptions);
    placeDots(staff, 7, staffButtonChecks);
    QList<core::ControlDef> rows;
    rows << headingControl(windowText, &Label1) << area << staff
         << core::ControlDef{.kind = core::ControlKind::UrduLabel,
                             .caption = "tariK sy",
                             .word = u"تاریخ سے",
                             .at = {CodeLeft, DateTop - 420, 1800, 420}}
         << dateRow(&DtpFrom, "DtpFrom", {CodeLeft, DateTop, 1800}, 2)
         << core::ControlDef{.kind = core::ControlKind::UrduLabel,
                             .caption = "tariK tk",
                             .word = u"تاریخ تک",
                             .at = {NameLeft + 1680, DateTop - 420, 1800, 420}}
         << dateRow(&DtpTo, "DtpTo", {NameLeft + 1680, DateTop, 1800}, 3);
    layOutControls(rows);
    placeButtons(*this, 4);
    wireArea(TxtStaffID, QString::fromLatin1(AreaPlaceholder));
    wireStaff(core::StaffBoxRule::OneMember,
              chosen == StaffChosen::GoesToPreview ? static_cast<QWidget*>(BtnPreview) : DtpFrom);
    focusWhenShown(TxtAreaCode);
}

SaleStaffWindow::~SaleStaffWindow() = default;

QString SaleStaffWindow::periodText(const QDate& from, const QDate& to) {
    const QLocale locale;
    return locale.toString(from, QStringLiteral("MMM-yyyy")) + QStringLiteral(" to ") +
           locale.toString(to, QStringLiteral("MMM-yyyy"));
}

QVariant SaleStaffWindow::areaOrNull() const {
    // Only a box without any character means every area; blanks are a code.
    const QString area = TxtAreaCode->Text();
    return area.isEmpty() ? QVariant() : QVariant(area);
}

void SaleStaffWindow::Form_Load() {
    setRangeDefault();
}

std::optional<QString> SaleStaffWindow::title() {
    return spec().windowText;
}

std::optional<QVariant> SaleStaffWindow::parameterField1() {
    return periodText(DtpFrom->Value(), DtpTo->Value());
}

} // namespace crewbook
