// Saving a recovery voucher of 1,000 lines through the window (checks,
// header, the line batch written in one call, commit) against the floor: the
// engine's fastest bulk write of the same header and rows, one prepared
// multi-row insert in one transaction through its own client interface, on
// a connection of its own. Rounds interleaved, min and median; SQLite always, PostgreSQL when
// TEST_PG names a server. The save is to take at most twice the floor.
//
//   bench_recoverysave [--rounds N] [--backend ...]

#include "bench/common/BenchSupport.h"
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/LineBatch.h"
#include "db/Transaction.h"
#include "entry/vouchers/FrmRecoveryVoucher.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 1000;
const QString kAccount = QStringLiteral("K12 1");

double millis(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// A new voucher typed as the line row would take it, without the typing.
void fillVoucher(dealdesk::FrmRecoveryVoucher& w) {
    w.BtnClear_Click();
    w.TxtAreaCode->SetText(QStringLiteral("K12"));
    w.TxtAMCode->SetText(QStringLiteral("AM1"));
    w.TxtSAMCode->SetText(QStringLiteral("SAM1"));
    w.TxtStaffID->SetText(QStringLiteral("W01"));
    w.SetMode(2);
    for (int i = 1; i <= kLines; ++i) {
        w.TxtCID->SetText(QStringLiteral("1"));
        w.TxtInsCustomerID->SetText(kAccount);
        w.TxtReceiptNo->SetText(QString::number(i));
        w.TxtAmount->SetText(QString::number(100 + i));
        w.AddLine();
    }
}

// The line batch's own write of the rows, without the window: what of the
// save is the database layer's.
void writeBatch(db::Connection& conn, int voucher) {
    db::LineBatch lines(conn, QStringLiteral("SELECT * FROM RecoveryBody WHERE VoucherID = ?"),
                        {-1}, QStringLiteral("RecoveryBody"), {QStringLiteral("serialno")},
                        QStringLiteral("serialno"));
    for (int i = 1; i <= kLines; ++i) {
        lines.addNew();
        lines.setValue(QStringLiteral("VoucherID"), voucher);
        lines.setValue(QStringLiteral("VoucherDate"), QDate::currentDate());
        lines.setValue(QStringLiteral("InsCustomerID"), kAccount);
        lines.setValue(QStringLiteral("CardNo"), QStringLiteral("1"));
        lines.setValue(QStringLiteral("ReceiptNo"), i);
        lines.setValue(QStringLiteral("Amount"), double(100 + i));
    }
    db::Transaction tx(conn);
    lines.updateBatch();
    tx.commit();
}

// The header and the lines of a voucher as the floor inserts them.
std::vector<bench::RawWrite::Insert> rawVoucher(int voucher) {
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    bench::RawWrite::Insert header{
        QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, EntryDate, isPosted, VoucherDate, "
                       "AreaCode, AMStaffID, SAMStaffID, StaffID, UserNo) "
                       "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"),
        {{QString::number(voucher), now, today, QStringLiteral("K12"), QStringLiteral("AM1"),
          QStringLiteral("SAM1"), QStringLiteral("W01"), QStringLiteral("3")}}};
    bench::RawWrite::Insert body{
        QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, InsCustomerID, CardNo, "
                       "ReceiptNo, Amount) VALUES (?, ?, ?, ?, ?, ?)"),
        {}};
    body.rows.reserve(kLines);
    for (int i = 1; i <= kLines; ++i)
        body.rows.push_back({QString::number(voucher), today, kAccount, QStringLiteral("1"),
                             QString::number(i), QString::number(100 + i)});
    return {header, body};
}

void run(db::Backend backend, int rounds) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    core::Declarations::reset();
    core::Declarations::StoreConnection(&conn);
    rights::ScriptedRights rights;
    rights.userNumber = 3;
    rights.allRights = true;
    core::Declarations::StoreSecurity(&rights);
    ui::ScriptedMessageBoxes boxes;
    bench::RawWrite raw(bench::Target::of(backend, tdb.description()));

    // Round by round the three in turn; the typing of the lines into the
    // window is not timed.
    std::vector<double> saves;
    std::vector<double> batches;
    std::vector<double> raws;
    int written = 0;
    const QString count = QStringLiteral("SELECT COUNT(*) FROM RecoveryBody");
    const int before = conn.scalar(count).toInt();
    {
        dealdesk::FrmRecoveryVoucher w;
        for (int round = 0; round < rounds; ++round) {
            fillVoucher(w);
            QElapsedTimer t;
            t.start();
            w.BtnSave_Click();
            saves.push_back(millis(t));

            t.restart();
            writeBatch(conn, 2000 + round);
            batches.push_back(millis(t));

            // Numbered downwards, clear of the window's next number (the
            // highest plus one).
            const std::vector<bench::RawWrite::Insert> voucher = rawVoucher(1000000 - round);
            t.restart();
            written += raw.write(voucher) - 1;
            raws.push_back(millis(t));
        }
    }
    const int saved = conn.scalar(count).toInt() - before - kLines * rounds - written;
    core::Declarations::reset();

    const QString name = fixtures::TestDatabase::backendName(backend);
    const QString measure = QStringLiteral("recoverysave.%1.%2").arg(name).arg(kLines);
    if (saved != kLines * rounds || written != kLines * rounds)
        std::printf("  %s: the window saved %d lines, the floor wrote %d, of %d\n",
                    qPrintable(measure), saved, written, kLines * rounds);
    const bench::Stats save = bench::stats(saves);
    const bench::Stats batch = bench::stats(batches);
    const bench::Stats floor = bench::stats(raws);
    bench::detail(measure, "save", save);
    bench::detail(measure, "line batch alone", batch);
    bench::detail(measure, "multi-row insert, raw", floor);
    bench::result(measure, save.median, floor.median, 2);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(
        argc, argv,
        "bench_recoverysave: saving a recovery voucher of 1,000 lines against a "
        "multi-row insert of the same rows through the engine's own interface");
    if (o.sqlite)
        run(db::Backend::Sqlite, o.rounds);
    if (o.postgres) {
        if (fixtures::TestDatabase::available(db::Backend::Postgres))
            run(db::Backend::Postgres, o.rounds);
        else
            std::printf("postgres: TEST_PG is not set, skipped\n");
    }
    return 0;
}
