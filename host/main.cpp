// The menu program: the way a user starts the system (see MenuProgram.h).
//
//   menu [--database FILE] [--open MEMBER]
#include "host/MenuProgram.h"

#include <QApplication>
#include <cstdio>

namespace {
bool haveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char* argv[]) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "menu: there is no display to show the windows on (set DISPLAY)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Backoffice"));
    return host::runMenuProgram(QApplication::arguments(),
                                QStringLiteral(BACKOFFICE_BUILD_REGISTRY));
}
