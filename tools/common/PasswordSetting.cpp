#include "tools/common/PasswordSetting.h"

#include "rights/PasswordHash.h"

#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace tools {

namespace {

// One line from the terminal with its echo off, so the password is not
// shown as it is typed.
QString readHidden(const QString& prompt) {
    QTextStream err(stderr);
    err << prompt << Qt::flush;
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    // One stream for every line: a stream reads ahead of the line it gives.
    static QTextStream in(stdin);
    const QString line = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        err << '\n' << Qt::flush;
    }
    return line;
}

} // namespace

PasswordSetting::PasswordSetting(QString key, QString defaultHash)
    : m_key(std::move(key))
    , m_defaultHash(std::move(defaultHash)) {}

QString PasswordSetting::hash(const QSettings& settings) const {
    return settings.value(m_key, m_defaultHash).toString();
}

void PasswordSetting::store(QSettings& settings, const QString& password) const {
    settings.setValue(m_key, rights::hashPassword(password));
    settings.sync();
}

int PasswordSetting::changeOnTerminal(QSettings& settings) const {
    const QString password = readHidden(QStringLiteral("New password: "));
    if (password.isEmpty() || readHidden(QStringLiteral("Again: ")) != password) {
        QTextStream(stderr) << "The passwords are empty or differ; nothing was changed.\n";
        return 1;
    }
    store(settings, password);
    if (settings.status() != QSettings::NoError) {
        QTextStream(stderr) << "The settings file " << settings.fileName()
                            << " cannot be written.\n";
        return 1;
    }
    QTextStream(stderr) << "The password is changed.\n";
    return 0;
}

bool PasswordSetting::matches(const QString& typed, const QString& hash) {
    return rights::verifyPassword(typed, hash);
}

} // namespace tools
