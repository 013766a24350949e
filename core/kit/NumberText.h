#pragma once

#include <QString>
#include <QVariant>

namespace core {

// The number a box's text begins with, as the windows read amounts, prices,
// quantities, card and sector numbers: leading blanks skipped, an optional
// sign, digits with at most one decimal point; 0 when the text begins with
// no number. What follows the number is ignored ("12ab" is 12).
double leadingNumber(const QString& text);

// A number as plain decimal text: no grouping, no exponent, no trailing
// zeros ("1500", "12.5", "-3").
QString plainNumber(double value);

// A quantity box's value as a line stores it: null for a blank box, else
// the number its text begins with.
QVariant numberOrNull(const QString& text);
// A stored number as a box or a cell shows it: empty for null.
QString numberText(const QVariant& value);

} // namespace core
