#include "reports/transactions/CrpDailyRecoveryActivties.h"

#include "core/report/FirmHeader.h"
#include "core/report/LabelledFields.h"
#include "reports/transactions/DaySubreport.h"
#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;

CrpDailyRecoveryActivties::CrpDailyRecoveryActivties() {
    const double width = printableWidth();
    addGroup(QStringLiteral("AreaCode"), 0, 8);
    addGroup(QStringLiteral("voucherdate"), 0, 44);

    // The area with the firm above it and the day's debit vouchers below.
    Section& area = groupHeader(1);
    core::addFirmHeader(area, width, QStringLiteral("Daily Field Activities"));
    const double areaBottom = core::addLabelledFields(
        area, core::FirmHeaderHeight, width,
        {{QStringLiteral("AreaCode"), QStringLiteral("Area")},
         {QStringLiteral("AreaName"), QString(), ColumnKind::Urdu},
         {QStringLiteral("AMName"), QStringLiteral("Area Manager"), ColumnKind::Urdu},
         {QStringLiteral("SAMName"), QStringLiteral("Secratery AM"), ColumnKind::Urdu}});
    addDaySubreport(*this, area, areaBottom + 4, QStringLiteral("Debit Vouchers"), debitColumns(),
                    QStringLiteral("amount"));
    area.setHeight(areaBottom + 4);

    const core::ColumnBand band(
        width,
        {
            {QStringLiteral("CardNo"), QStringLiteral("Card"), 5},
            {QStringLiteral("Name"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
            {QStringLiteral("FName"), QStringLiteral("Father"), 12, ColumnKind::Urdu},
            {QStringLiteral("City"), QStringLiteral("City"), 8, ColumnKind::Urdu},
            {QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"), 6, ColumnKind::Number},
            {QStringLiteral("StaffName"), QStringLiteral("Worker"), 11, ColumnKind::Urdu},
            {QStringLiteral("Amount"), QStringLiteral("Amount"), 7, ColumnKind::Amount, true},
            {QStringLiteral("Balance"), QStringLiteral("Balance"), 8, ColumnKind::Amount},
        });
    Section& day = groupHeader(2);
    const double dayBottom = core::addLabelledFields(
        day, 4, width, {{QStringLiteral("voucherdate"), QStringLiteral("Date"), ColumnKind::Date}});
    band.addCaptions(day, dayBottom + 2);
    day.setHeight(dayBottom + 2 + core::ColumnBand::RowHeight + 4);
    band.addFields(addSection(report::SectionArea::Detail, core::ColumnBand::RowHeight));

    // The day's receipts less what went out on its debit vouchers.
    Section& dayEnd = groupFooter(2);
    band.addTotals(dayEnd, 2);
    addDayFigure(*this, dayEnd, 22,
                 {.labelName = QStringLiteral("LblNet"),
                  .caption = QStringLiteral("Net of Debit Vouchers"),
                  .textName = QStringLiteral("TxtNet"),
                  .sumName = QStringLiteral("SumAmount"),
                  .subreport = SubreportTotalIs::Subtracted});
}

} // namespace tallybook
