#include "tools/common/ConfigFile.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace tools {

namespace {

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

ConfigFile::ConfigFile(const QString& folder)
    : m_path(QDir(folder).filePath(QStringLiteral("Config.ini"))) {}

QString ConfigFile::firstLine() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("The configuration file %1 cannot be read: %2.")
                 .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    const QByteArray bytes = file.readLine();
    if (bytes.isEmpty())
        fail(QStringLiteral("The configuration file %1 is empty: its first line names the "
                            "database to open.")
                 .arg(QDir::toNativeSeparators(m_path)));
    QString line = QString::fromUtf8(bytes);
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

QString ConfigFile::firstItem() const {
    const QString line = firstLine();
    qsizetype i = 0;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    if (i < line.size() && line.at(i) == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        return line.mid(i + 1, close < 0 ? -1 : close - i - 1);
    }
    const qsizetype comma = line.indexOf(u',', i);
    QString item = line.mid(i, comma < 0 ? -1 : comma - i);
    while (!item.isEmpty() && isBlank(item.back()))
        item.chop(1);
    return item;
}

} // namespace tools
