#pragma once

#include <QString>

namespace closing {

// Where a closing run reports: the progress message, the progress counter,
// the results box and the messages the user acknowledges. A window repaints
// on each progress report, so that the user sees how far the run is while its
// statements run.
class ClosingSink {
public:
    virtual ~ClosingSink() = default;

    virtual void progress(const QString& message) = 0;
    virtual void counter(const QString& text) = 0;
    // A statement that failed, by the database's description of the error.
    virtual void failure(const QString& description) = 0;
    // A message box with an OK button and no icon; the run goes on once the
    // user has read it.
    virtual void message(const QString& text) = 0;

    // The results box's entry of a failure: a line break, 50 hyphens, a line
    // break and the description.
    static QString entry(const QString& description) {
        return u'\n' + QString(50, u'-') + u'\n' + description;
    }
};

} // namespace closing
