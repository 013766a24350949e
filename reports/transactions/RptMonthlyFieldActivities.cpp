#include "reports/transactions/RptMonthlyFieldActivities.h"

#include "controls/Txt.h"
#include "core/kit/ReportArguments.h"
#include "reports/transactions/CrpMonthlyFieldActivties.h"
#include "ui/DatePicker.h"

#include <QDate>

namespace tallybook {

RptMonthlyFieldActivities::RptMonthlyFieldActivities(QWidget* parent)
    : FieldActivitiesWindow(
          {.windowText = QStringLiteral("Monthly Field Activities"), .dateFormat = "MMM-yyyy"},
          core::AreaCheck::WhenTyped, "Monthly Field Activities", parent) {
    setObjectName(QStringLiteral("RptMonthlyFieldActivities"));
}

RptMonthlyFieldActivities::~RptMonthlyFieldActivities() = default;

QString RptMonthlyFieldActivities::reportTitle() {
    static const unsigned char codes[] = {32, 205, 105, 204, 185, 208, 105,
                                          32, 200, 198, 66,  235, 66,  194};
    QString title;
    for (const unsigned char c : codes)
        title += QChar(char16_t(c));
    return title;
}

core::ReportQuery RptMonthlyFieldActivities::query() {
    const QDate month = DtpDate->Value();
    return {
        QStringLiteral("SELECT * FROM ProdRptMonthlyFieldActivities(?, ?, ?, ?)"),
        {month.month(), month.year(), core::textOrNull(TxtAreaCode), core::textOrNull(TxtStaffID)}};
}

std::shared_ptr<report::Report> RptMonthlyFieldActivities::definition() {
    return std::make_shared<CrpMonthlyFieldActivties>();
}

} // namespace tallybook
