// regcomp: registers or unregisters one component library file.
//   regcomp [-s] [-u] FILE
// -s: silent, nothing printed; -u: unregister. Exit codes: 0 done, 1 bad
// usage, 3 the file cannot be loaded or is no component library, 5 the
// registry cannot be written.
#include "components/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {
enum Exit { Done = 0, Usage = 1, BadFile = 3, RegistryFailed = 5 };
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bool silent = false;
    bool remove = false;
    QStringList files;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("-s") || a == QLatin1String("/s"))
            silent = true;
        else if (a == QLatin1String("-u") || a == QLatin1String("/u"))
            remove = true;
        else
            files << a;
    }
    auto say = [silent](const QString& text, FILE* to) {
        if (!silent)
            std::fprintf(to, "%s\n", qPrintable(text));
    };
    if (files.size() != 1) {
        say(QStringLiteral("usage: regcomp [-s] [-u] FILE"), stderr);
        return Usage;
    }
    const QString& file = files.first();
    components::Registry registry;
    try {
        if (!remove && !QFileInfo::exists(file)) {
            say(QStringLiteral("%1: no such file").arg(file), stderr);
            return BadFile;
        }
        const QStringList names =
            remove ? registry.unregisterLibrary(file) : registry.registerLibrary(file);
        say(QStringLiteral("%1 %2 (%3)")
                .arg(remove ? QStringLiteral("Unregistered") : QStringLiteral("Registered"), file,
                     names.join(QStringLiteral(", "))),
            stdout);
    } catch (const components::RegistryFileError& e) {
        say(QString::fromUtf8(e.what()), stderr);
        return RegistryFailed;
    } catch (const components::Error& e) {
        say(QString::fromUtf8(e.what()), stderr);
        return BadFile;
    }
    return Done;
}
