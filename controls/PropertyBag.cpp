#include "controls/PropertyBag.h"

namespace inkfield {

PropertyBag::~PropertyBag() = default;

} // namespace inkfield
