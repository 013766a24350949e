#pragma once

#include "controls/InkfieldExport.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <cstdint>

// Conversions of late-bound and stored values into the widths the controls
// hold them in. A value of the wrong kind fails with TypeMismatch, a number
// that does not fit with Overflow, as the windows' error reports expect.
namespace inkfield::convert {

INKFIELD_EXPORT bool isNumber(const QVariant& v);
INKFIELD_EXPORT std::int16_t toInt16(const QVariant& v);
INKFIELD_EXPORT std::int32_t toInt32(const QVariant& v);
INKFIELD_EXPORT std::uint8_t toUInt8(const QVariant& v);
// A colour number: any 32-bit pattern; negative 32-bit values are the same
// bits (system colours arrive as negative numbers from signed callers).
INKFIELD_EXPORT std::uint32_t toColor(const QVariant& v);
INKFIELD_EXPORT bool toBool(const QVariant& v);
INKFIELD_EXPORT QString toText(const QVariant& v);
INKFIELD_EXPORT QFont toFont(const QVariant& v);

// The value as an integer of the width it arrived in (16 or 32 bits): what a
// member that keeps the type it was given stores.
INKFIELD_EXPORT QVariant toIntegerKeepingWidth(const QVariant& v);

// Two stored values are the same when they are equal numbers, whatever their
// widths, or equal values of one kind.
INKFIELD_EXPORT bool sameValue(const QVariant& a, const QVariant& b);

} // namespace inkfield::convert
