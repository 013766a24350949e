#include "components/CreateObject.h"

#include "components/ComponentEntry.h"

#include <QLibrary>

namespace components {

std::unique_ptr<QObject> createObject(const QString& name, const Registry& registry) {
    const QString file = registry.libraryFor(name);
    if (file.isEmpty())
        throw Error("Cannot create the component \"" + name.toStdString() +
                    "\": it is not registered");
    QLibrary lib(file);
    if (!lib.load())
        throw Error("Cannot create the component \"" + name.toStdString() +
                    "\": " + lib.errorString().toStdString());
    auto create = reinterpret_cast<CreateFunction>(lib.resolve(CreateEntry));
    QObject* made = create ? create(name.trimmed().toUtf8().constData()) : nullptr;
    if (!made)
        throw Error("Cannot create the component \"" + name.toStdString() + "\" from " +
                    file.toStdString());
    return std::unique_ptr<QObject>(made);
}

} // namespace components
