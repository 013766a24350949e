#pragma once

#include "closing/ClosingSink.h"

#include <QStringList>

#include <functional>

namespace fixtures {

// A closing run's reports, kept in order.
class RecordingSink final : public closing::ClosingSink {
public:
    QStringList progressed;
    QStringList counted;
    QStringList failures;
    QStringList messages;
    // Runs after each counter report, as a window's repaint would, for a
    // test to change the database in the middle of a step.
    std::function<void(const QString&)> whenCounted;

    void progress(const QString& message) override { progressed << message; }
    void counter(const QString& text) override {
        counted << text;
        if (whenCounted)
            whenCounted(text);
    }
    void failure(const QString& description) override { failures << description; }
    void message(const QString& text) override { messages << text; }
};

} // namespace fixtures
