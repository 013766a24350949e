#pragma once

#include <QtGlobal>

// The control library is a shared library built with hidden symbol
// visibility; only what carries this mark is visible to the windows.
#if defined(INKFIELD_LIBRARY)
#define INKFIELD_EXPORT Q_DECL_EXPORT
#else
#define INKFIELD_EXPORT Q_DECL_IMPORT
#endif
