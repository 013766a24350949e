// The register entry and factory of the transaction reports library.
#include "components/ComponentEntry.h"
#include "reports/transactions/Forms.h"

#include <QByteArray>

BACKOFFICE_COMPONENT_NAMES("Tallybook.Forms");

BACKOFFICE_COMPONENT_EXPORT QObject* backoffice_component_create(const char* name) {
    if (qstricmp(name, "Tallybook.Forms") == 0)
        return new tallybook::Forms(); // owned by the caller
    return nullptr;
}
