#include "reports/transactions/CrpGatePassDetail.h"

#include "core/report/ListLayout.h"
#include "core/report/ParameterLine.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpGatePassDetail::CrpGatePassDetail() {
    addParameterField(QStringLiteral("Remarks"));
    Section& header = addSection(SectionArea::ReportHeader, 0);
    const auto quantity = [](const char* field, const char* caption) {
        return core::ReportColumn{QString::fromLatin1(field), QString::fromLatin1(caption), 5,
                                  ColumnKind::Number, true};
    };
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("GatePass Report"),
         .columns = {
             {QStringLiteral("GatePassID"), QStringLiteral("Gate Pass"), 5, ColumnKind::Number},
             {QStringLiteral("GatePassDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
             {QStringLiteral("BranchCode"), QStringLiteral("Branch"), 4, ColumnKind::Number},
             {QStringLiteral("AreaCode"), QStringLiteral("Area"), 4},
             {QStringLiteral("DriverCode"), QStringLiteral("Driver"), 4},
             {QStringLiteral("Name"), QStringLiteral("Name"), 10, ColumnKind::Urdu},
             {QStringLiteral("ReceivingCode"), QStringLiteral("Receiver"), 5},
             {QStringLiteral("ProductID"), QStringLiteral("Product"), 5},
             {QStringLiteral("ProductName"), QStringLiteral("Name"), 12, ColumnKind::Urdu},
             quantity("OutNewProducts", "New Out"),
             quantity("ReturnOldProducts", "Old Back"),
             quantity("ReturnNewProducts", "New Back"),
         }});
    core::addParameterLine(header, printableWidth(), QStringLiteral("Remarks"));
}

} // namespace tallybook
