#pragma once

#include "controls/InkfieldExport.h"

#include <stdexcept>

namespace inkfield {

// A failure of a control's property or method, reported to the caller with
// the platform's usual description ("Overflow", "Type mismatch", ...). The
// controls trap nothing: the window's handler reports it.
class INKFIELD_EXPORT ControlError : public std::runtime_error {
public:
    enum class Kind {
        Overflow,     // a number does not fit the property's width
        TypeMismatch, // a value of the wrong kind
        InvalidValue, // a value outside the property's range
        NoSuchMember, // a dispatch number the control does not have
    };

    explicit ControlError(Kind kind);
    ~ControlError() override;

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace inkfield
