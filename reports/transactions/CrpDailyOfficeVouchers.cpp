#include "reports/transactions/CrpDailyOfficeVouchers.h"

#include "core/report/ListLayout.h"
#include "core/report/ReportFont.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"
#include "reports/transactions/DaySubreport.h"
#include "reports/transactions/VoucherColumns.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpDailyOfficeVouchers::CrpDailyOfficeVouchers() {
    const double width = printableWidth();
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
    auto& label = footer.add<report::TextObject>(
        QStringLiteral("LblDayTotal"), QRectF(0, 26, width / 2, core::ColumnBand::RowHeight),
        QStringLiteral("Day Total with Cheques"));
    label.setFont(core::reportFont(8, true));
    auto& dayTotal = footer.add<report::TextObject>(
        QStringLiteral("TxtDayTotal"),
        QRectF(width / 2, 26, width / 2, core::ColumnBand::RowHeight));
    dayTotal.setFont(core::reportFont(9, true));
    dayTotal.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer.onFormat([this, &dayTotal](Section& s) {
        const double total =
            s.objectAs<report::SummaryObject>(QStringLiteral("Sumamount")).value().toDouble();
        dayTotal.setText(QString::number(total + subreportTotal(*this), 'f', 0));
    });
}

} // namespace tallybook
