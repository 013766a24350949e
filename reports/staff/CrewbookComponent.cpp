// The register entry and factory of the staff reports library.
#include "components/ComponentEntry.h"
#include "reports/staff/Forms.h"

#include <QByteArray>

BACKOFFICE_COMPONENT_NAMES("Crewbook.Forms");

BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char* name) {
    if (qstricmp(name, "Crewbook.Forms") == 0)
        return new crewbook::Forms(); // owned by the caller
    return nullptr;
}
