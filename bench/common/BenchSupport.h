#pragma once

// What the benchmarks share: timing by rounds, and the raw Qt SQL connection
// that each compares the system's own path against, on the same data.
#include "db/Backend.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// The best of a few rounds, in milliseconds: the machine is shared, and the
// best round is the one least disturbed.
inline double bestOf(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

// A plain Qt SQL connection (named "raw") to the database a fixture
// describes: an SQLite file, or "key=value" pairs for PostgreSQL with the
// fixture's schema first on the search path.
inline QSqlDatabase rawDatabase(db::Backend backend, const QString& description) {
    if (backend == db::Backend::Sqlite) {
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(description);
        raw.open();
        return raw;
    }
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
    QString schema;
    for (const QString& pair : description.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (key == QLatin1String("host"))
            raw.setHostName(value);
        else if (key == QLatin1String("port"))
            raw.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            raw.setDatabaseName(value);
        else if (key == QLatin1String("user"))
            raw.setUserName(value);
        else if (key == QLatin1String("password"))
            raw.setPassword(value);
        else if (key == QLatin1String("schema"))
            schema = value;
    }
    raw.open();
    QSqlQuery(raw).exec(QStringLiteral("SET search_path TO %1, public").arg(schema));
    return raw;
}

} // namespace bench
