#pragma once

#include <QList>
#include <QVariant>

namespace inkfield {
class TextBoxBase;
}

namespace tallybook {

// How the windows over the defaulter procedures pass their boxes. A box left
// exactly empty passes null; a box of blanks passes as it stands.
QVariant textOrNull(const inkfield::TextBoxBase* box);
// "%", the text, "%".
QVariant patternOrNull(const inkfield::TextBoxBase* box);
// The number the text begins with (0 when it begins with none).
QVariant numberOrNull(const inkfield::TextBoxBase* box);
// The number range counts only with both ends read as numbers other than 0;
// otherwise both ends are null.
QList<QVariant> numberRange(const inkfield::TextBoxBase* from, const inkfield::TextBoxBase* to);

} // namespace tallybook
