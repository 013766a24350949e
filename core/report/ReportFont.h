#pragma once

#include <QFont>

namespace core {

// The Latin face of every printed report: captions, codes, figures and
// dates. Urdu texts take urdu::font instead, so a definition never names a
// face itself.
QFont reportFont(qreal pointSize, bool bold = false);

} // namespace core
