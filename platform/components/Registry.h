#pragma once

#include <QMap>
#include <QString>
#include <stdexcept>

namespace components {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The registry file itself cannot be read or written.
class RegistryFileError : public Error {
public:
    using Error::Error;
};

// The registry file: which library file offers each programmatic name.
// It lives in the user's configuration folder unless the environment
// variable BACKOFFICE_REGISTRY or the setting "components/registry" names
// another file.
class Registry {
public:
    explicit Registry(QString path = defaultPath());

    static QString defaultPath();
    const QString& path() const { return m_path; }

    // The library file registered for a name (names compare without regard
    // to case), or an empty text.
    QString libraryFor(const QString& name) const;
    QMap<QString, QString> entries() const;

    // Registers every name a library file offers; throws Error.
    QStringList registerLibrary(const QString& libraryFile);
    // Removes every name a library file offers, and any entry that points at
    // that file; throws Error.
    QStringList unregisterLibrary(const QString& libraryFile);

private:
    QMap<QString, QString> read() const;
    void write(const QMap<QString, QString>& entries) const;
    QString m_path;
};

// The names a library file's register entry gives, read from the file
// without loading it; throws Error for a file that is no component library.
QStringList namesOffered(const QString& libraryFile);

} // namespace components
