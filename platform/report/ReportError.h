#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// Every failure of the engine (a bad definition, data that does not fit it,
// a printer that cannot be reached) is thrown as this, with a description
// fit for the error box.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
    QString description() const { return QString::fromStdString(what()); }
};

} // namespace report
