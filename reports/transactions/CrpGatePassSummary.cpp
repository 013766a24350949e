#include "reports/transactions/CrpGatePassSummary.h"

#include "core/report/ListLayout.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpGatePassSummary::CrpGatePassSummary() {
    Section& header = addSection(SectionArea::ReportHeader, 0);
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("GatePass Report"),
         .columns = {
             {QStringLiteral("GatePassID"), QStringLiteral("Gate Pass"), 6, ColumnKind::Number},
             {QStringLiteral("GatePassDate"), QStringLiteral("Date"), 8, ColumnKind::Date},
             {QStringLiteral("Name"), QStringLiteral("Driver"), 14, ColumnKind::Urdu},
             {QStringLiteral("OutNew"), QStringLiteral("New Out"), 6, ColumnKind::Number, true},
             {QStringLiteral("ReturnOld"), QStringLiteral("Old Back"), 6, ColumnKind::Number, true},
             {QStringLiteral("ReturnNew"), QStringLiteral("New Back"), 6, ColumnKind::Number, true},
         }});
}

} // namespace tallybook
