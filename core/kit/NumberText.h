#pragma once

#include <QString>

namespace core {

// The number a box's text begins with, as the windows read amounts, prices,
// quantities, card and sector numbers: leading blanks skipped, an optional
// sign, digits with at most one decimal point; 0 when the text begins with
// no number. What follows the number is ignored ("12ab" is 12).
double leadingNumber(const QString& text);

// A number as plain decimal text: no grouping, no exponent, no trailing
// zeros ("1500", "12.5", "-3").
QString plainNumber(double value);

} // namespace core
