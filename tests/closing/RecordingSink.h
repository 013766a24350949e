#pragma once

#include "closing/ClosingSink.h"

#include <QStringList>

namespace fixtures {

// A closing run's reports, kept in order.
class RecordingSink final : public closing::ClosingSink {
public:
    QStringList progressed;
    QStringList counted;
    QStringList failures;

    void progress(const QString& message) override { progressed << message; }
    void counter(const QString& text) override { counted << text; }
    void failure(const QString& description) override { failures << description; }
};

} // namespace fixtures
