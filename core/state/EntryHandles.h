#pragma once

#include <QMetaType>

namespace db {
class Connection;
}
namespace rights {
class RightsObject;
}

// The menu program hands each entry class its connection and rights object
// by pointer through the meta-object system; the types stay opaque to it.
Q_DECLARE_OPAQUE_POINTER(db::Connection*)
Q_DECLARE_OPAQUE_POINTER(rights::RightsObject*)
