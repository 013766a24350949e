#pragma once

#include <QString>

namespace core {

// The first letter of each word capital, the rest small: the form area
// codes are kept in ("k12" is "K12", "abc def" is "Abc Def").
QString properCase(const QString& text);

} // namespace core
