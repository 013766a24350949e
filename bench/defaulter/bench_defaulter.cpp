// The defaulter report over many accounts and receipts, from Preview to the
// rendered pages, against its floor: the same two routine calls (the
// balances refilled, then the defaulters read, every field of every row)
// with nothing of the window or the report. On PostgreSQL the floor goes
// through the engine's own client interface; SQLite keeps its routines on
// the connection that registered them, so there the floor is the database
// layer's own calls. Interleaved, min and median of the rounds; SQLite
// always, PostgreSQL when TEST_PG names a server.
//
//   QT_QPA_PLATFORM=offscreen bench_defaulter [--rows accounts] [--rounds N]
//   (receipts: ten per account; every tenth account is a defaulter)

#include "bench/common/PreviewBench.h"
#include "db/Connection.h"
#include "reports/transactions/RptDefaulter.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>

#include <cstdio>

namespace {

const QDate Sold(2025, 1, 10);
const QDate PeriodFrom(2026, 9, 1);
const QDate PeriodTo(2026, 12, 14);

void fill(db::Connection& conn, int accounts) {
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) ")
                          .arg(accounts);
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, "
                                    "CardNo, AutoCard, Name, Sale, SaleDate, AMStaffID, "
                                    "SAMStaffID, PromiseDate, MonthlyInstallment, TotalAmount) "
                                    "SELECT 'K12 ' || i, 'K12', '' || i, i, 'abc', 1, ?, 'AM1', "
                                    "'SAM1', 10, 1000, 100000 FROM n"),
                 {Sold});
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                                    "SELECT 'K12 ' || i, '101', 1 FROM n"));
    // A defaulter's receipts all stand before the period; the others pay a
    // whole installment within it.
    for (int k = 1; k <= 10; ++k) {
        for (const bool defaulter : {true, false}) {
            const QDate day = defaulter ? QDate(2026, 3, k) : QDate(2026, 10, k);
            conn.execute(
                QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, "
                               "CardNo, ReceiptNo, Amount) SELECT 1, ?, InsCustomerID, CardNo, "
                               "AutoCard * 10 + ?, 100 FROM InsCustomerHeader WHERE "
                               "(AutoCard % 10 = 0) = ?"),
                {day, k, defaulter});
        }
    }
}

const QString DefaultersSql = QStringLiteral(
    "SELECT * FROM SPDefaulter(?, ?, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    "NULL, 0)");

int floorRun(db::Connection& conn, bench::RawScan* raw) {
    if (raw) {
        const QStringList dates{PeriodFrom.toString(Qt::ISODate), PeriodTo.toString(Qt::ISODate)};
        raw->scan(QStringLiteral("SELECT SPInstallmentBalances($1::date)"), {dates[1]});
        QString sql = DefaultersSql;
        sql.replace(sql.indexOf(u'?'), 1, QStringLiteral("$1::date"));
        sql.replace(sql.indexOf(u'?'), 1, QStringLiteral("$2::date"));
        return raw->scan(sql, dates);
    }
    conn.callProcedure(QStringLiteral("SPInstallmentBalances"), {PeriodTo});
    db::Recordset rs = conn.execute(DefaultersSql, {PeriodFrom, PeriodTo});
    rs.complete();
    int rows = 0;
    for (int r = 0; r < rs.rowCount(); ++r, ++rows)
        for (int c = 0; c < rs.columnCount(); ++c)
            (void)rs.value(r, c);
    return rows;
}

void run(db::Backend backend, int accounts, int rounds) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    fill(conn, accounts);
    const QString name = fixtures::TestDatabase::backendName(backend);
    std::unique_ptr<bench::RawScan> raw;
    if (backend == db::Backend::Postgres)
        raw = std::make_unique<bench::RawScan>(bench::Target::of(backend, tdb.description()));

    bench::HandedOver state(conn);
    tallybook::RptDefaulter window;
    window.show();
    window.DtpFrom->setValue(PeriodFrom);
    window.DtpTo->setValue(PeriodTo);
    const bench::PreviewMeasure m =
        bench::measurePreview(window.BtnPreview, rounds, [&] { return floorRun(conn, raw.get()); });
    bench::reportPreview(QStringLiteral("defaulter.%1.%2").arg(name).arg(accounts), m,
                         raw ? "routine calls, raw" : "routine calls, layer", "defaulters", 1.5);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(
        argc, argv, "The defaulter report from Preview to its pages, against the routine calls");
    const int accounts = std::max(100, options.rows);
    bench::onBackends(options,
                      [&](db::Backend backend) { run(backend, accounts, options.rounds); });
    return 0;
}
