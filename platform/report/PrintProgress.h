#pragma once

#include "report/PageSource.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;

namespace report {

// The progress of a long print or export: a dialog with the page reached
// ("Printing page n of N") and a Cancel button. It appears only once the job
// has taken a moment, so a short print never shows it; without a widget
// application it only counts.
class PrintProgress {
public:
    // action names the job in the dialog: "Printing", "Exporting".
    explicit PrintProgress(QString action);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // False once the user has cancelled.
    bool step(int page, int total);
    // step as the engine's outputs take it; valid while this object lives.
    Progress callback();
    bool wasCancelled() const { return m_cancelled; }

    // How long a job runs before the dialog appears.
    static constexpr qint64 ShowAfterMs = 400;

private:
    QString m_action;
    QElapsedTimer m_clock;
    qint64 m_lastUpdate = 0;
    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace report
