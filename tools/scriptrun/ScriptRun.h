#pragma once

#include <QString>
#include <QStringList>

namespace scriptrun {

// How a script is cut and a run told, apart from any window.
class ScriptRun {
public:
    // What one run counted.
    struct Counts {
        qint64 run = 0;
        qint64 failed = 0;
    };

    // The pieces a script runs as, in order: the script is cut wherever a
    // line break is followed by "GO" in capitals, so a line "GOTO x" cuts it
    // too, "TO x" beginning the next piece, while a line "go" cuts nothing;
    // what follows "GO" on its line begins the next piece. Pieces of blanks
    // only are no statements and are left out; the piece after the last cut
    // runs like the others.
    static QStringList pieces(const QString& script);

    // The results box's entry of a failed piece: a line break, 50 hyphens, a
    // line break, the server's description, nine blanks, and "(Src:" with the
    // first 50 characters of the piece (blanks around it dropped) and "...)".
    static QString failureEntry(const QString& description, const QString& piece);

    // The message at the end of a run.
    static QString countsMessage(const Counts& counts);
};

} // namespace scriptrun
