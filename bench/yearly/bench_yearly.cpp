// The yearly sale report of the area managers over many accounts, from
// Preview to the rendered pages, against its floor: the same aggregate (a
// year's units per staff member, branch and product, month by month, by the
// year's total) as one raw query through the engine's own client interface,
// every field of every row looked at, with nothing of the window, the
// procedure or the report. Interleaved, min and median of the rounds; SQLite
// always, PostgreSQL when TEST_PG names a server.
//
//   QT_QPA_PLATFORM=offscreen bench_yearly [--rows accounts] [--rounds N]
//   (40 area managers, three products, four areas in two branches; a tenth
//   of the accounts fall outside the year, a fifth are orders, and every
//   fifth account has a second line)

#include "bench/common/PreviewBench.h"
#include "db/Connection.h"
#include "reports/staff/RptSaleYearlyAMStaff.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>

#include <cstdio>

namespace {

constexpr int Year = 2023;
constexpr int Managers = 40;

void fill(db::Connection& conn, int accounts) {
    const bool pg = conn.backend() == db::Backend::Postgres;
    for (int m = 0; m < Managers; ++m)
        conn.execute(QStringLiteral("INSERT INTO Staff (StaffID, Name, BranchCode, FieldWorker) "
                                    "VALUES (?, ?, ?, 1)"),
                     {QStringLiteral("B%1").arg(m), QStringLiteral("\xC7\xCD\xE3\xCF %1").arg(m),
                      1 + m % 2});
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) ")
                          .arg(accounts);
    // Days from 8 December of the year before, so that a tenth fall outside.
    const QString day = pg ? QStringLiteral("CAST(DATE '2022-12-08' + (i * 7 % 400) AS DATE)")
                           : QStringLiteral("date('2022-12-08', '+' || (i * 7 % 400) || ' days')");
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerHeader (InsCustomerID, AreaCode, "
                                    "CardNo, AutoCard, Name, Sale, [Order], SaleDate, AMStaffID, "
                                    "SAMStaffID, DriverID, TotalAmount) "
                                    "SELECT 'A ' || i, CASE i % 4 WHEN 0 THEN 'K12' WHEN 1 THEN "
                                    "'K13' WHEN 2 THEN 'M03' ELSE 'M04' END, '' || i, i, 'abc', "
                                    "CASE WHEN i % 5 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 5 = 0 "
                                    "THEN 1 ELSE 0 END, %1, 'B' || (i % %2), 'SAM1', 'D01', "
                                    "100000 FROM n")
                         .arg(day)
                         .arg(Managers));
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                                    "SELECT 'A ' || i, CASE i % 3 WHEN 0 THEN '101' WHEN 1 THEN "
                                    "'102' ELSE '103' END, 1 + i % 3 FROM n"));
    conn.execute(n + QStringLiteral("INSERT INTO InsCustomerBody (InsCustomerID, ProductID, Qty) "
                                    "SELECT 'A ' || i, '103', 1 FROM n WHERE i % 5 = 1"));
    conn.execute(QStringLiteral("ANALYZE"));
}

// The report's aggregate as one would write it straight against the tables.
QString floorSql(db::Backend backend) {
    const bool pg = backend == db::Backend::Postgres;
    const QString month = pg ? QStringLiteral("EXTRACT(MONTH FROM h.SaleDate)")
                             : QStringLiteral("CAST(substr(h.SaleDate, 6, 2) AS INTEGER)");
    const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    QString sums;
    for (int m = 0; m < 12; ++m)
        sums += QStringLiteral("SUM(CASE WHEN %1 = %2 THEN COALESCE(b.Qty, 0) ELSE 0 END) AS %3, ")
                    .arg(month)
                    .arg(m + 1)
                    .arg(QLatin1String(names[m]));
    return QStringLiteral(
               "SELECT g.StaffID, COALESCE(s.Name, '') AS StaffName, g.BranchCode, "
               "COALESCE(br.BranchName, '') AS BranchName, g.ProductID, "
               "COALESCE(p.ProductName, '') AS ProductName, g.jan, g.feb, g.mar, g.apr, g.may, "
               "g.jun, g.jul, g.aug, g.sep, g.oct, g.nov, g.dec, g.Total\n"
               "FROM (SELECT h.AMStaffID AS StaffID, a.BranchCode AS BranchCode, "
               "b.ProductID AS ProductID, %1SUM(COALESCE(b.Qty, 0)) AS Total\n"
               " FROM InsCustomerHeader h JOIN InsCustomerBody b ON b.InsCustomerID = "
               "h.InsCustomerID\n"
               " LEFT JOIN Areas a ON a.AreaCode = h.AreaCode\n"
               " WHERE h.Sale = 1 AND h.SaleDate >= %2 AND h.SaleDate < %3 AND h.AMStaffID <> '' "
               "AND b.ProductID <> ''\n"
               " GROUP BY h.AMStaffID, a.BranchCode, b.ProductID) g\n"
               "LEFT JOIN Staff s ON s.StaffID = g.StaffID\n"
               "LEFT JOIN Branches br ON br.BranchCode = g.BranchCode\n"
               "LEFT JOIN Products p ON p.ProductID = g.ProductID\n"
               "ORDER BY g.Total DESC, g.StaffID, g.BranchCode, g.ProductID")
        .arg(sums, pg ? QStringLiteral("?::date") : QStringLiteral("?"),
             pg ? QStringLiteral("?::date") : QStringLiteral("?"));
}

void run(db::Backend backend, int accounts, int rounds) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    fill(conn, accounts);
    const QString name = fixtures::TestDatabase::backendName(backend);
    bench::RawScan raw(bench::Target::of(backend, tdb.description()));
    const QString floor = floorSql(backend);
    const QStringList bounds{QDate(Year, 1, 1).toString(Qt::ISODate),
                             QDate(Year + 1, 1, 1).toString(Qt::ISODate)};

    bench::HandedOver state(conn);
    crewbook::RptSaleYearlyAMStaff window;
    window.show();
    window.DtpTo->setValue(QDate(Year, 6, 1));
    const bench::PreviewMeasure m =
        bench::measurePreview(window.BtnPreview, rounds, [&] { return raw.scan(floor, bounds); });
    bench::reportPreview(QStringLiteral("yearly.%1.%2").arg(name).arg(accounts), m,
                         "aggregate, raw", "rows", 1.2);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(
        argc, argv, "The yearly sale report from Preview to its pages, against its raw aggregate");
    const int accounts = std::max(100, options.rows);
    bench::onBackends(options,
                      [&](db::Backend backend) { run(backend, accounts, options.rounds); });
    return 0;
}
