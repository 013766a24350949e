#include "ui/Guarded.h"

#include "ui/MessageBoxService.h"

#include <QCoreApplication>
#include <stdexcept>

namespace ui {

void reportFailure(const QString& description) {
    msgBox(description, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Error occured"));
}

QString currentFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ui", "Unknown failure");
    }
}

} // namespace ui
