#include "core/report/LabelledFields.h"

#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/Section.h"
#include "report/TextObject.h"

#include <algorithm>

namespace core {

double addLabelledFields(report::Section& section, double top, double width,
                         const std::vector<LabelledField>& fields, int perLine) {
    const double cell = width / perLine;
    const double labelWidth = std::min(90.0, cell / 3);
    const double height = ColumnBand::RowHeight;
    int i = 0;
    for (const LabelledField& f : fields) {
        const double x = cell * (i % perLine);
        const double y = top + height * (i / perLine);
        auto& label = section.add<report::TextObject>(QStringLiteral("Lbl") + f.field,
                                                      QRectF(x, y, labelWidth, height), f.label);
        label.setFont(reportFont(8, true));
        auto& value = section.add<report::FieldObject>(
            QStringLiteral("Fld") + f.field,
            QRectF(x + labelWidth, y, cell - labelWidth - 6, height),
            report::FieldObject::Source::Column, f.field);
        formatField(value, f.kind);
        if (f.kind != ColumnKind::Urdu)
            value.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ++i;
    }
    const int lines = (i + perLine - 1) / perLine;
    return top + height * lines;
}

} // namespace core
