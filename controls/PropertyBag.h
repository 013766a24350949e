#pragma once

#include "controls/InkfieldExport.h"

#include <QString>
#include <QVariant>

namespace inkfield {

// The container's store of a control's settings, one value per key. Keys
// are property names, matched without regard to case. Every key is read
// and written with a default: a missing key reads as its default (in the
// default's type), and a value equal to the default is not stored, so a
// window's stored definition holds only what differs from the defaults.
class INKFIELD_EXPORT PropertyBag {
public:
    virtual ~PropertyBag();

    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) = 0;
    virtual void WriteProperty(const QString& name, const QVariant& value,
                               const QVariant& defaultValue) = 0;

protected:
    PropertyBag() = default;
    PropertyBag(const PropertyBag&) = default;
    PropertyBag& operator=(const PropertyBag&) = default;
};

} // namespace inkfield
