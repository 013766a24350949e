#include "closing/LocalFolder.h"

#include <QStandardPaths>

namespace closing {

QString localDataFolder() {
    // Named in full, so that the closing program and the demo builder agree
    // whatever each calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Backoffice/Yearfold");
}

} // namespace closing
