#include "closing/ClosingRun.h"
#include "closing/ClosingSample.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/closing/ClosingServer.h"
#include "tests/closing/RecordingSink.h"
#include "tests/fixtures/TestDatabase.h"

#include <QDateTime>
#include <QTest>

using closing::ClosingButton;
using closing::ClosingRun;
using fixtures::ClosingDatabases;
using fixtures::RecordingSink;

Q_DECLARE_METATYPE(closing::ClosingButton)

// What Current deletes from the current year's database and Previous from
// the previous year's, table by table, on the sample year.
class TstClosingDeletes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void eachSideOfTheDateGoes_data();
    void eachSideOfTheDateGoes();
    void failedDeleteIsReportedAndTheListGoesOn();
};

namespace {

const QDate Closing = closing::ClosingSample::closingDate();
const QDateTime DayStart(Closing, QTime(0, 0));

// How a table's rows are dated, as an expression over its row t: in the
// current year's database, and in the previous year's (empty: Previous
// keeps the table whole).
struct Dated {
    QString table;
    QString current;
    QString previous;
};

QString own(const char* column) {
    return QStringLiteral("t.") + QLatin1String(column);
}

QString throughHeader(const char* header, const char* key, const char* date) {
    return QStringLiteral("(SELECT h.%3 FROM %1 h WHERE h.%2 = t.%2)")
        .arg(QLatin1String(header), QLatin1String(key), QLatin1String(date));
}

QList<Dated> datedTables() {
    QList<Dated> out;
    // A document kind: its header by its own date, its lines through it or
    // by a date of their own; whether the previous year deletes it too.
    const auto document = [&](const char* header, const char* date, const char* key,
                              std::initializer_list<const char*> linesThrough,
                              std::initializer_list<const char*> linesDated, bool previous) {
        const auto add = [&](const char* table, const QString& dated) {
            out << Dated{QLatin1String(table), dated, previous ? dated : QString()};
        };
        add(header, own(date));
        for (const char* lines : linesThrough)
            add(lines, throughHeader(header, key, date));
        for (const char* lines : linesDated)
            add(lines, own(date));
    };
    document("UserClosingHeader", "EntryDate", "ID", {"UserClosingBody"}, {}, true);
    document("StockWastageHeader", "WastageDate", "", {}, {"StockWastageBody"}, true);
    document("StockTransferHeader", "TransferDate", "", {}, {"StockTransferBody"}, true);
    document("ProductionInHeader", "PINDate", "PINID", {"ProductionInBody"}, {}, false);
    document("ProductionOutHeader", "POutDate", "POutID", {"ProductionOutBody"}, {}, false);
    document("StockAdjustmentHeader", "AdjustmentDate", "AdjustmentID", {"StockAdjustmentBody"}, {},
             true);
    for (const char* bank :
         {"BankChequeIssue", "BankCashDeposit", "BankChequeDeposit", "BankChequeReceive"})
        document(qPrintable(QLatin1String(bank) + QStringLiteral("Header")), "VoucherDate",
                 "VoucherID", {qPrintable(QLatin1String(bank) + QStringLiteral("Body"))}, {},
                 false);
    document("SaleReturnHeader", "ReturnDate", "", {}, {"SaleReturnBody"}, true);
    document("SaleHeader", "BillDate", "", {}, {"SaleBody"}, true);
    out << Dated{QStringLiteral("SaleUnionUsed"), own("BillDate"), QString()};
    document("ReplacementHeader", "ReplaceDate", "", {}, {}, true);
    document("RecoveryHeader", "RecoveryDate", "RecoveryID", {"RecoveryCustomer"}, {}, true);
    document("PurchaseReturnHeader", "ReturnDate", "", {}, {"PurchaseReturnBody"}, true);
    document("PurchaseHeader", "PurchaseDate", "", {}, {"PurchaseBody"}, true);
    document("PettyCashHeader", "EntryDate", "ID", {"PettyCashBody"}, {}, true);
    document("LiftInvoiceHeader", "LiftDate", "", {}, {"LiftInvoiceBody"}, true);
    for (const char* vouchers :
         {"JournalVouchers", "DebitVouchers", "CreditVouchers", "AdvanceVouchers"})
        document(vouchers, "VoucherDate", "VoucherNo",
                 {qPrintable(QLatin1String(vouchers) + QStringLiteral("Body"))}, {}, true);
    out << Dated{QStringLiteral("salaries"), own("EntryDate"), own("VoucherDate")};
    document("ExpiryClaimsHeader", "ClaimDate", "ClaimID", {"ExpiryClaimsBody"}, {}, true);
    document("ExpiryHeader", "ExpiryDate", "", {}, {"ExpiryBody"}, true);
    document("AdminClosing", "EntryDate", "", {}, {}, true);
    document("ManufacturedReturnHeader", "ReturnDate", "ReturnID",
             {"ManufacturedReturnBody", "ManufacturedReturnUsed"}, {}, true);
    document("ManufacturedProductsHeader", "ManufacturedDate", "ManufacturedID",
             {"ManufacturedProductsBody", "ManufacturedProductsUsed"}, {}, true);
    // The bin and the log go with the current year's closing only.
    for (const char* bin : {"Bin_SaleReturn", "Bin_PurchaseReturn"})
        document(qPrintable(QLatin1String(bin) + QStringLiteral("Header")), "ReturnDate", "", {},
                 {qPrintable(QLatin1String(bin) + QStringLiteral("Body"))}, false);
    document("Bin_SaleHeader", "BillDate", "", {}, {"Bin_SaleBody"}, false);
    document("Bin_PurchaseHeader", "PurchaseDate", "", {}, {"Bin_PurchaseBody"}, false);
    document("activitylog", "EntryDate", "", {}, {}, false);
    return out;
}

// A table's rows on each side of the closing day's start, and undated.
struct Sides {
    int upTo = 0;
    int after = 0;
    int undated = 0;
    bool operator==(const Sides&) const = default;
};

Sides sides(db::Connection& conn, const QString& table, const QString& dated) {
    const db::Recordset rs = conn.execute(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN %1 <= ? THEN 1 ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN %1 > ? THEN 1 ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN %1 IS NULL THEN 1 ELSE 0 END), 0) FROM %2 t")
            .arg(dated, table),
        {DayStart, DayStart});
    return {rs.value(0, 0).toInt(), rs.value(0, 1).toInt(), rs.value(0, 2).toInt()};
}

int count(db::Connection& conn, const QString& table) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

} // namespace

void TstClosingDeletes::eachSideOfTheDateGoes_data() {
    QTest::addColumn<ClosingButton>("button");
    QTest::newRow("Current: up to the date") << ClosingButton::Current;
    QTest::newRow("Previous: after the date") << ClosingButton::Previous;
}

// Every table the lists name loses the rows of its side of the date and
// keeps the others; a lines row goes with its header and a lines row
// without one stays; the tables neither list names keep every row.
void TstClosingDeletes::eachSideOfTheDateGoes() {
    FIXTURE_BACKEND(backend);
    QFETCH(ClosingButton, button);
    const bool current = button == ClosingButton::Current;
    fixtures::ClosingServer run(backend);
    const QString database = current ? run.databases->current() : run.databases->previous();
    const QStringList untouched{QStringLiteral("SaleReturnUnionUsed"), QStringLiteral("products"),
                                QStringLiteral("Chartofaccounts"),
                                current ? QStringLiteral("SaleHeaderHistory")
                                        : QStringLiteral("OpeningStock")};
    QList<Sides> before;
    std::map<QString, int> rows;
    {
        const auto conn = run.databases->server().open(current ? QStringLiteral("current")
                                                               : QStringLiteral("previous"));
        // A line dated after the closing date on a header dated on it: it
        // goes by its own date, not by its header's.
        conn->execute(QStringLiteral("UPDATE StockWastageBody SET WastageDate = ? WHERE "
                                     "WastageID = 1 AND ProductID = 'WST'"),
                      {Closing.addDays(1)});
        if (current)
            conn->execute(QStringLiteral("INSERT INTO SaleHeaderHistory (BillID) VALUES (1)"));
        for (const Dated& d : datedTables()) {
            const QString dated = current ? d.current : d.previous;
            before << sides(*conn, d.table, dated.isEmpty() ? d.current : dated);
            QVERIFY2(before.last().upTo > 0 && before.last().after > 0, qPrintable(d.table));
        }
        for (const QString& table : untouched)
            rows[table] = count(*conn, table);
    }

    RecordingSink sink;
    QVERIFY(ClosingRun::run(button, run.server, database, Closing, sink));
    QCOMPARE(sink.failures, QStringList{});
    db::Connection& conn = run.server.connection();
    const QList<Dated> tables = datedTables();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const Dated& d = tables[i];
        const QString dated = current ? d.current : d.previous;
        Sides expected = before[i];
        if (!dated.isEmpty())
            (current ? expected.upTo : expected.after) = 0;
        const Sides now = sides(conn, d.table, dated.isEmpty() ? d.current : dated);
        QVERIFY2(now == expected, qPrintable(QStringLiteral("%1: %2 %3 %4")
                                                 .arg(d.table)
                                                 .arg(now.upTo)
                                                 .arg(now.after)
                                                 .arg(now.undated)));
    }
    for (const QString& table : untouched)
        QCOMPARE(count(conn, table), rows[table]);
    // The recovery line without a header stays in both years.
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM RecoveryCustomer WHERE "
                                        "RecoveryID = 99"))
                 .toInt(),
             1);
    // A stamp at 10:00 of the closing day is after it.
    QCOMPARE(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM AdminClosing WHERE EntryDate = ?"),
                         {QDateTime(Closing, QTime(10, 0))})
                 .toInt(),
             current ? 1 : 0);
}

// A statement that fails is reported, in each run of its list, and the
// statements after it still take effect; the closing goes on to its end.
void TstClosingDeletes::failedDeleteIsReportedAndTheListGoesOn() {
    FIXTURE_BACKEND(backend);
    fixtures::ClosingServer run(backend);
    {
        const auto conn = run.databases->openCurrent();
        conn->execute(QStringLiteral("DROP TABLE salaries"));
        conn->execute(QStringLiteral("DROP TABLE Bin_SaleBody"));
    }
    RecordingSink sink;
    QVERIFY(ClosingRun::run(ClosingButton::Current, run.server, run.databases->current(), Closing,
                            sink));
    QCOMPARE(sink.failures.size(), 3);
    for (const auto& [failure, table] :
         {std::pair{0, "salaries"}, {1, "salaries"}, {2, "bin_salebody"}})
        QVERIFY2(sink.failures[failure].toLower().contains(QLatin1String(table)),
                 qPrintable(sink.failures[failure]));
    QCOMPARE(sink.progressed.last(), QStringLiteral("Closing Completed"));
    QVERIFY(sink.progressed.contains(
        QStringLiteral("Bin Transaction Deleted or Activity Log Deleted")));
    db::Connection& conn = run.server.connection();
    for (const char* next : {"ExpiryClaimsBody", "Bin_SaleHeader"})
        QCOMPARE(
            conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(next))).toInt(),
            2);
}

QTEST_GUILESS_MAIN(TstClosingDeletes)
#include "tst_closingdeletes.moc"
