// Makes the demo databases of the closing program in its local data folder:
// retail_current (the year to close) and retail_previous (its copy that is
// trimmed to the closed year), each the sample year closed at 30 June 2025.
// A database that is already there is left as it is.
//
//   yearfold-demo
#include "closing/ClosingSample.h"
#include "closing/ClosingSchema.h"
#include "closing/LocalFolder.h"
#include "db/Connection.h"
#include "db/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString folder = closing::localDataFolder();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "yearfold-demo: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    for (const char* name : {"retail_current", "retail_previous"}) {
        const QString path = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".sqlite"));
        if (QFileInfo::exists(path)) {
            std::printf("%s is there already\n", qPrintable(path));
            continue;
        }
        try {
            db::Connection conn(path);
            closing::ClosingSchema::install(conn);
            closing::ClosingSample::fill(conn);
            std::printf("made %s\n", qPrintable(path));
        } catch (const db::Error& e) {
            QFile::remove(path);
            std::fprintf(stderr, "yearfold-demo: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
