#pragma once

#include <QString>

class QSettings;

namespace tools {

// A password that a program asks before it opens a window of its own, kept
// in the program's settings as a salted hash only, never as the password.
// Its built-in default is kept the same way: the program carries the hash of
// the default password, not the password.
class PasswordSetting {
public:
    PasswordSetting(QString key, QString defaultHash);

    const QString& key() const { return m_key; }
    // The hash in force: the setting's, or the default's.
    QString hash(const QSettings& settings) const;
    // Stores the hash of a new password.
    void store(QSettings& settings, const QString& password) const;
    // Asks for a new password on the terminal (twice, not echoed) and stores
    // it; returns the program's exit code.
    int changeOnTerminal(QSettings& settings) const;

    // Whether a typed password is the one a hash was made of (letter case
    // counts).
    static bool matches(const QString& typed, const QString& hash);

private:
    QString m_key;
    QString m_defaultHash;
};

} // namespace tools
