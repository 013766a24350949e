#pragma once

#include <QList>
#include <QVariant>

namespace inkfield {
class TextBoxBase;
}

namespace core {

// How report windows pass their boxes to a query or a server routine. A box
// left exactly empty passes null; a box of blanks passes as it stands.
QVariant textOrNull(const inkfield::TextBoxBase* box);
// "%", the text, "%": the routines find the text between them byte for byte.
QVariant patternOrNull(const inkfield::TextBoxBase* box);
// The whole number the text begins with (0 when it begins with none).
QVariant wholeOrNull(const inkfield::TextBoxBase* box);
// A number range counts only with both ends read as numbers other than 0;
// otherwise both ends are null.
QList<QVariant> wholeRange(const inkfield::TextBoxBase* from, const inkfield::TextBoxBase* to);

} // namespace core
