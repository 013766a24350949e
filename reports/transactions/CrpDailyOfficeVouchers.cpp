#include "reports/transactions/CrpDailyOfficeVouchers.h"

#include "core/report/ListLayout.h"
#include "reports/transactions/DaySubreport.h"
#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpDailyOfficeVouchers::CrpDailyOfficeVouchers() {
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Daily Office Vouchers"),
         .columns = {
             {QStringLiteral("voucherno"), QStringLiteral("Voucher"), 6, ColumnKind::Number},
             {QStringLiteral("voucherdate"), QStringLiteral("Date"), 8, ColumnKind::Date},
             {QStringLiteral("accountno"), QStringLiteral("Account"), 6},
             {QStringLiteral("accountname"), QStringLiteral("Account Name"), 12},
             {QStringLiteral("areacode"), QStringLiteral("Area"), 5},
             {QStringLiteral("AreaName"), QStringLiteral("Area Name"), 10, ColumnKind::Urdu},
             {QStringLiteral("narration"), QStringLiteral("Narration"), 16},
             {QStringLiteral("amount"), QStringLiteral("Amount"), 8, ColumnKind::Amount, true},
         }});
    // The cheques come first, so that their total is known at the footer.
    addDaySubreport(*this, header, header.height(), QStringLiteral("Cheques"), chequeColumns(),
                    QStringLiteral("amount"));

    Section& footer = section(QStringLiteral("ReportFooterSection1"));
    footer.setHeight(footer.height() + core::ColumnBand::RowHeight + 4);
    addDayFigure(*this, footer, 26,
                 {.labelName = QStringLiteral("LblDayTotal"),
                  .caption = QStringLiteral("Day Total with Cheques"),
                  .textName = QStringLiteral("TxtDayTotal"),
                  .sumName = QStringLiteral("Sumamount"),
                  .subreport = SubreportTotalIs::Added});
}

} // namespace tallybook
