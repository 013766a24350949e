#include "controls/ControlError.h"

namespace inkfield {

namespace {
const char* describe(ControlError::Kind kind) {
    switch (kind) {
    case ControlError::Kind::Overflow:
        return "Overflow";
    case ControlError::Kind::TypeMismatch:
        return "Type mismatch";
    case ControlError::Kind::InvalidValue:
        return "Invalid property value";
    case ControlError::Kind::NoSuchMember:
        return "Object doesn't support this property or method";
    }
    return "Unexpected error";
}
} // namespace

ControlError::ControlError(Kind kind)
    : std::runtime_error(describe(kind))
    , m_kind(kind) {}

ControlError::~ControlError() = default;

} // namespace inkfield
