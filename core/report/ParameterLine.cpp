#include "core/report/ParameterLine.h"

#include "core/report/ColumnBand.h"
#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/Section.h"
#include "report/TextObject.h"

namespace core {

void addParameterLine(report::Section& header, double width, const QString& label) {
    const double top = header.height();
    const double height = ColumnBand::RowHeight;
    header.setHeight(top + height + 4);
    auto& text = header.add<report::TextObject>(QStringLiteral("LblParameter1"),
                                                QRectF(0, top, 90, height), label);
    text.setFont(reportFont(9, true));
    header
        .add<report::FieldObject>(QStringLiteral("FldParameter1"),
                                  QRectF(94, top, width - 94, height),
                                  report::FieldObject::Source::Parameter, QStringLiteral("1"))
        .setFont(reportFont(9, true));
}

} // namespace core
