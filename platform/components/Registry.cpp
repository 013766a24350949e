#include "components/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

#include <QStandardPaths>
#include <algorithm>

namespace components {

namespace {
QString key(const QString& name) {
    return name.trimmed().toLower();
}
} // namespace

Registry::Registry(QString path)
    : m_path(std::move(path)) {}

QString Registry::defaultPath() {
    const QString env = qEnvironmentVariable("BACKOFFICE_REGISTRY");
    if (!env.isEmpty())
        return env;
    const QString setting = QSettings().value(QStringLiteral("components/registry")).toString();
    if (!setting.isEmpty())
        return setting;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/backoffice/components.json");
}

QMap<QString, QString> Registry::read() const {
    QMap<QString, QString> out;
    QFile f(m_path);
    if (!f.exists())
        return out;
    if (!f.open(QIODevice::ReadOnly))
        throw RegistryFileError("Cannot read the component registry " + m_path.toStdString() +
                                ": " + f.errorString().toStdString());
    // A damaged file is said to be so: read as empty, the next registration
    // would rewrite it without the entries it still holds.
    auto corrupt = [this](const QString& why) {
        return RegistryFileError("The component registry " + m_path.toStdString() +
                                 " is corrupt (" + why.toStdString() +
                                 "); repair or remove it, then register the libraries again");
    };
    const QByteArray bytes = f.readAll();
    if (bytes.trimmed().isEmpty())
        return out; // nothing lost: made but never written
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw corrupt(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        throw corrupt(QStringLiteral("not a list of names"));
    const QJsonObject obj = doc.object();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!it.value().isString())
            throw corrupt(QStringLiteral("the entry %1 names no file").arg(it.key()));
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

void Registry::write(const QMap<QString, QString>& entries) const {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QJsonObject obj;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        obj.insert(it.key(), it.value());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(obj).toJson()) < 0 || !f.commit())
        throw RegistryFileError("Cannot write the component registry " + m_path.toStdString());
}

QString Registry::libraryFor(const QString& name) const {
    const QMap<QString, QString> all = read();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (key(it.key()) == key(name))
            return it.value();
    }
    return {};
}

QMap<QString, QString> Registry::entries() const {
    return read();
}

QStringList Registry::registerLibrary(const QString& libraryFile) {
    const QString file = QFileInfo(libraryFile).absoluteFilePath();
    const QStringList names = namesOffered(file);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.lock();
    QMap<QString, QString> all = read();
    for (const QString& n : names) {
        for (auto it = all.begin(); it != all.end();) {
            it = key(it.key()) == key(n) ? all.erase(it) : std::next(it);
        }
        all.insert(n, file);
    }
    write(all);
    return names;
}

QStringList Registry::unregisterLibrary(const QString& libraryFile) {
    const QString file = QFileInfo(libraryFile).absoluteFilePath();
    QStringList removed;
    QStringList names;
    if (QFileInfo::exists(file))
        names = namesOffered(file);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.lock();
    QMap<QString, QString> all = read();
    for (auto it = all.begin(); it != all.end();) {
        const bool offered = std::any_of(names.begin(), names.end(),
                                         [&](const QString& n) { return key(n) == key(it.key()); });
        if (offered || it.value() == file) {
            removed << it.key();
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    write(all);
    return removed;
}

} // namespace components
