#include "reports/transactions/CrpDutyCard.h"

#include "core/report/ListLayout.h"
#include "core/report/ParameterLine.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;

CrpDutyCard::CrpDutyCard() {
    addParameterField(QStringLiteral("Month"));
    Section& header = addSection(SectionArea::ReportHeader, 0);
    const auto card = [](const char* field, const char* caption) {
        return core::ReportColumn{QString::fromLatin1(field), QString::fromLatin1(caption), 6,
                                  ColumnKind::Number, true};
    };
    core::layOutList(
        *this, header,
        {.heading = QStringLiteral("Duty Card"),
         .columns = {
             {QStringLiteral("AreaCode"), QStringLiteral("Area"), 6},
             {QStringLiteral("PromiseDate"), QStringLiteral("Promise Day"), 6, ColumnKind::Number},
             card("TCard", "Current"),
             card("RCard", "Recovered"),
             card("PCard", "Month Before"),
             card("CCard", "Closed"),
             card("NCard", "New"),
             card("Remaining", "Remaining"),
         }});
    core::addParameterLine(header, printableWidth(), QStringLiteral("Month"));
}

} // namespace tallybook
