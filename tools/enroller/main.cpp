// Enroller: registers or unregisters every component library of a folder,
// through the registration tool regcomp (beside this program, or on PATH).
#include "tools/enroller/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Backoffice"));
    QApplication::setApplicationName(QStringLiteral("Enroller"));
    QString regcomp = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("regcomp"));
    if (!QFileInfo(regcomp).isExecutable())
        regcomp = QStandardPaths::findExecutable(QStringLiteral("regcomp"));
    if (regcomp.isEmpty())
        regcomp = QStringLiteral("regcomp"); // told at the first run, file by file
    enroller::Form1 window({.regcomp = regcomp});
    window.show();
    return QApplication::exec();
}
