#pragma once

#include "components/Registry.h"

#include <QObject>
#include <memory>

namespace components {

// Creates an object by its programmatic name ("Dealdesk.Forms"): looks the
// name up in the registry, loads the library and calls its factory. The
// library stays loaded for the life of the process. Throws Error with a
// message naming the component when it is not registered or cannot be made.
std::unique_ptr<QObject> createObject(const QString& name, const Registry& registry = Registry());

} // namespace components
