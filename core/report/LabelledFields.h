#pragma once

#include "core/report/ColumnBand.h"

namespace core {

struct LabelledField {
    QString field; // the result column
    QString label; // printed before it
    ColumnKind kind = ColumnKind::Text;
};

// Captioned values of the current row (a document's or an account's own
// figures in a header), perLine to a line across the width from top:
// "Lbl<field>" then "Fld<field>". Returns where the last line ends.
double addLabelledFields(report::Section& section, double top, double width,
                         const std::vector<LabelledField>& fields, int perLine = 2);

} // namespace core
