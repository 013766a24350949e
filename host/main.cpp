#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "menu: no display to show the windows on (set DISPLAY)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Back office"));
    QLabel what(QStringLiteral("Back office\n\nBuilt so far: the window frame and services."));
    what.setMargin(24);
    what.show();
    return app.exec();
}
