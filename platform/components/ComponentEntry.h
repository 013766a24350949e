#pragma once

#include <QtGlobal>

class QObject;

// What a component library carries: a register entry naming the classes it
// offers, and a factory creating one of them by its programmatic name.
//
//   BACKOFFICE_COMPONENT_NAMES("Dealdesk.Forms");
//       the register entry: the names, each ended by a NUL ("A\0B" for
//       two), kept in a section of their own of the library file. The
//       registration reads them from the file and never loads the library:
//       loading would run its code (its static constructors, and those of
//       every library it needs) merely to ask what it is.
//   BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char* name);
//       a new object the caller owns, or nullptr for a name it does not offer
#define BACKOFFICE_COMPONENT_EXPORT extern "C" Q_DECL_EXPORT
#define BACKOFFICE_COMPONENT_NAMES(names)                                                          \
    [[gnu::used,                                                                                   \
      gnu::section(".backoffice_names")]] static const char backoffice_component_names_[] = names

namespace components {
inline constexpr const char* NamesSection = ".backoffice_names";
inline constexpr const char* CreateEntry = "backoffice_component_create";
using CreateFunction = QObject* (*)(const char*);
} // namespace components
