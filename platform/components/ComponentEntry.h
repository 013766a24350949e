#pragma once

#include <QtGlobal>

class QObject;

// What a component library exports: a register entry naming the classes it
// offers, and a factory creating one of them by its programmatic name.
//
//   BACKOFFICE_COMPONENT_EXPORT const char* const* backoffice_component_names();
//       a null-terminated list such as {"Dealdesk.Forms", nullptr}
//   BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char* name);
//       a new object the caller owns, or nullptr for a name it does not offer
#define BACKOFFICE_COMPONENT_EXPORT extern "C" Q_DECL_EXPORT

namespace components {
inline constexpr const char* NamesEntry = "backoffice_component_names";
inline constexpr const char* CreateEntry = "backoffice_component_create";
using NamesFunction = const char* const* (*)();
using CreateFunction = QObject* (*)(const char*);
} // namespace components
