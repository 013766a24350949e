#pragma once

#include <QString>

namespace closing {

// Where a closing run reports: the progress message, the progress counter
// and the results box. A window repaints on each progress report, so that the
// user sees how far the run is while its statements run.
class ClosingSink {
public:
    virtual ~ClosingSink() = default;

    virtual void progress(const QString& message) = 0;
    virtual void counter(const QString& text) = 0;
    // A statement that failed, by the database's description of the error.
    virtual void failure(const QString& description) = 0;

    // The results box's entry of a failure: a line break, 50 hyphens, a line
    // break and the description.
    static QString entry(const QString& description) {
        return u'\n' + QString(50, u'-') + u'\n' + description;
    }
};

} // namespace closing
