#include "tools/scriptrun/ScriptRun.h"

namespace scriptrun {

QStringList ScriptRun::pieces(const QString& script) {
    // The text box gives its line breaks as "\n"; a script pasted with
    // "\r\n" keeps a "\r" at the end of a piece, a blank like any other.
    QStringList out;
    for (const QString& piece : script.split(QStringLiteral("\nGO")))
        if (!piece.trimmed().isEmpty())
            out << piece;
    return out;
}

QString ScriptRun::failureEntry(const QString& description, const QString& piece) {
    return u'\n' + QString(50, u'-') + u'\n' + description + QStringLiteral("         (Src:") +
           piece.trimmed().left(50) + QStringLiteral("...)");
}

QString ScriptRun::countsMessage(const Counts& counts) {
    return QStringLiteral("%1 statements executed Successfully\n%2 statements failed to execute")
        .arg(counts.run - counts.failed)
        .arg(counts.failed);
}

} // namespace scriptrun
