#include "reports/staff/PayMonthWindow.h"

#include "ui/DatePicker.h"

#include <QPushButton>

namespace crewbook {

namespace {

constexpr int MonthTop = 3795;

} // namespace

PayMonthWindow::PayMonthWindow(const QString& windowText, const QString& reportTitle,
                               report::PaperOrientation orientation, QWidget* parent)
    : StaffReportWindow({.windowText = windowText,
                         .orientation = orientation,
                         .previewValidates = false,
                         .printValidates = false,
                         .dateFormat = "MMM-yyyy"},
                        parent)
    , m_reportTitle(reportTitle) {
    // There is no code box to check, so nothing here causes validation.
    core::ControlDef month = dateRow(&DtpTo, "DtpTo", {5370, MonthTop, 1710, 480}, 3);
    month.causesValidation = false;
    layOutControls({
        {.kind = core::ControlKind::UrduLabel,
         .slot = &Label7,
         .name = "Label7",
         .glyphs = "\x62\xD0\x69\x42\x50",
         .word = u"تاریخ",
         .at = {4020, MonthTop + 30, 1260, 420}},
        month,
    });
    focus().setTabIndex(BtnClose, 0);
    focus().setTabIndex(BtnPreview, 1);
    focus().setTabIndex(BtnPrint, 2);
    focusWhenShown(BtnClose);
}

PayMonthWindow::~PayMonthWindow() = default;

void PayMonthWindow::Form_Load() {
    setMonthDefault();
}

std::optional<QString> PayMonthWindow::title() {
    return m_reportTitle;
}

} // namespace crewbook
