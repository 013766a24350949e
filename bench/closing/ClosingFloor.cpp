#include "bench/closing/ClosingFloor.h"

#include "bench/common/BenchSupport.h"
#include "closing/ClosingDeletes.h"
#include "closing/ClosingRoutines.h"
#include "closing/OpeningStatements.h"
#include "closing/StockValuation.h"
#include "db/Dialect.h"
#include "tests/fixtures/ServerDatabases.h"

#include <QDateTime>

namespace bench {

namespace {

QString dayStart(const QDate& date) {
    return db::Dialect::canonicalDateTime(QDateTime(date, QTime(0, 0)));
}

QStringList texts(const db::Params& params) {
    QStringList out;
    for (const QVariant& v : params) {
        if (v.metaType().id() == QMetaType::QDate)
            out << db::Dialect::canonicalDate(v.toDate());
        else if (v.metaType().id() == QMetaType::QDateTime)
            out << db::Dialect::canonicalDateTime(v.toDateTime());
        else
            out << v.toString();
    }
    return out;
}

// A procedure of the closing database: its statements on SQLite, where each
// takes the first `arguments` of the dates, or its function on PostgreSQL.
void procedure(RawWrite& raw, db::Backend backend, const char* name, const QStringList& sqliteSteps,
               const QDate& closingDate, int arguments) {
    if (backend == db::Backend::Postgres) {
        QStringList marks;
        for (int i = 0; i < arguments; ++i)
            marks << QStringLiteral("?");
        raw.command(QStringLiteral("SELECT %1(%2)").arg(QLatin1String(name), marks.join(u',')),
                    QStringList(arguments, db::Dialect::canonicalDate(closingDate)));
        return;
    }
    const db::Dialect dialect(backend);
    for (const QString& step : sqliteSteps) {
        const int used = step.contains(QLatin1String("?2"))   ? 2
                         : step.contains(QLatin1String("?1")) ? 1
                                                              : 0;
        raw.command(dialect.translate(step), QStringList(used, dayStart(closingDate)));
    }
}

} // namespace

Target ClosingFloor::target(const fixtures::ServerDatabases& server, const QString& name) {
    Target target;
    target.backend = server.backend();
    if (target.backend == db::Backend::Sqlite) {
        target.sqliteFile = server.folder() + u'/' + name + QStringLiteral(".sqlite");
        return target;
    }
    const dbserver::Login l = server.login();
    target.conninfo =
        QStringLiteral("host=%1 dbname=%2 user=%3").arg(l.server, server.name(name), l.user);
    if (l.port > 0)
        target.conninfo += QStringLiteral(" port=%1").arg(l.port);
    target.schema = QStringLiteral("public");
    return target;
}

void ClosingFloor::insertStock(RawWrite& raw, db::Backend backend, const QDate& closingDate) {
    procedure(raw, backend, "SPProductPurchase", closing::ClosingRoutines::productPurchaseSteps(),
              closingDate, 1);
    raw.command(QStringLiteral("DELETE FROM TempOpeningStock"));
    raw.command(closing::StockValuation::insertText(),
                texts(closing::StockValuation::params(closingDate)));
}

void ClosingFloor::current(RawWrite& raw, RawScan& scan, db::Backend backend,
                           const QDate& closingDate) {
    const db::Dialect dialect(backend);
    insertStock(raw, backend, closingDate);

    raw.command(QStringLiteral("DELETE FROM OpeningStock"));
    raw.command(QStringLiteral("DELETE FROM OpeningInvoiceHeader"));
    int number = 0;
    for (const QStringList& group : scan.rows(closing::OpeningStatements::documentGroups()))
        for (const auto& [sql, params] : closing::OpeningStatements::document(
                 dialect, ++number, closingDate, group.value(0), group.value(1)))
            raw.command(dialect.translate(sql), texts(params));
    raw.command(QStringLiteral("DELETE FROM TempOpeningStock"));

    procedure(raw, backend, "SPAccountsBalancesNew",
              closing::ClosingRoutines::accountsBalancesSteps(), closingDate, 2);
    raw.command(QStringLiteral("DELETE FROM OrganizationChartOfAccounts"));
    raw.command(closing::OpeningStatements::balances());

    const QStringList day{dayStart(closingDate)};
    for (int run = 0; run < 2; ++run)
        for (const QString& sql : closing::ClosingDeletes::transactions(closing::DeleteRange::UpTo))
            raw.command(sql, day);
    for (const QString& sql : closing::ClosingDeletes::binAndLog())
        raw.command(sql, day);
    raw.command(backend == db::Backend::Postgres ? QStringLiteral("VACUUM FULL")
                                                 : QStringLiteral("VACUUM"));
}

} // namespace bench
