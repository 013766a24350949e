#include "report/PrintProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace report {

namespace {
// The dialog is brought up to date this often, not at every page: a page
// takes about a millisecond.
constexpr qint64 UpdateEveryMs = 50;
} // namespace

PrintProgress::PrintProgress(QString action)
    : m_action(std::move(action)) {
    m_clock.start();
}

PrintProgress::~PrintProgress() = default;

Progress PrintProgress::callback() {
    return [this](int page, int total) { return step(page, total); };
}

bool PrintProgress::step(int page, int total) {
    if (m_cancelled)
        return false;
    const qint64 now = m_clock.elapsed();
    if (!m_dialog) {
        if (now < ShowAfterMs || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        m_dialog = std::make_unique<QProgressDialog>();
        m_dialog->setWindowTitle(m_action);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    } else if (m_dialog->wasCanceled()) {
        m_cancelled = true;
        return false;
    } else if (now - m_lastUpdate < UpdateEveryMs) {
        return true;
    }
    m_lastUpdate = now;
    m_dialog->setLabelText(
        total > 0 ? QStringLiteral("%1 page %2 of %3").arg(m_action).arg(page).arg(total)
                  : QStringLiteral("Laying out page %1").arg(page));
    m_dialog->setRange(0, total);
    if (total > 0)
        m_dialog->setValue(page);
    // The Cancel button is pressed while the job runs.
    QCoreApplication::processEvents();
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}

} // namespace report
