// The register entry and factory of the entry-forms library.
#include "components/ComponentEntry.h"
#include "entry/Forms.h"

#include <QByteArray>

BACKOFFICE_COMPONENT_NAMES("Dealdesk.Forms");

BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char* name) {
    if (qstricmp(name, "Dealdesk.Forms") == 0)
        return new dealdesk::Forms(); // owned by the caller
    return nullptr;
}
