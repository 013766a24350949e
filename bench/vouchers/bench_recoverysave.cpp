// Saving a recovery voucher of 1,000 lines through the window (checks,
// header, the line batch written in one call, commit) against a plain
// prepared insert of the same header and rows in one transaction on a second
// Qt SQL connection to the same database; on SQLite always, on PostgreSQL
// when TEST_PG names a server. Prints the times and the ratio save / raw.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Declarations.h"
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
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 1000;
constexpr int kRounds = 3;
const QString kAccount = QStringLiteral("K12 1");

// A second connection beside the window's, as Qt SQL gives it: an SQLite
// file, or the fixture's PostgreSQL schema first on the search path.
QSqlDatabase rawConnection(db::Backend backend, const QString& description) {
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

void run(db::Backend backend) {
    fixtures::TestDatabase tdb(backend, fixtures::TestDatabase::Storage::File, true);
    db::Connection& conn = tdb.connection();
    core::Declarations::reset();
    core::Declarations::StoreConnection(&conn);
    rights::ScriptedRights rights;
    rights.userNumber = 3;
    rights.allRights = true;
    core::Declarations::StoreSecurity(&rights);
    ui::ScriptedMessageBoxes boxes;

    std::vector<double> saves;
    {
        dealdesk::FrmRecoveryVoucher w;
        for (int round = 0; round < kRounds; ++round) {
            fillVoucher(w);
            QElapsedTimer t;
            t.start();
            w.BtnSave_Click();
            saves.push_back(millis(t));
        }
    }
    const int saved = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM RecoveryBody")).toInt();

    // The line batch's own write of the same rows, without the window: what
    // of the save is the database layer's.
    std::vector<double> batches;
    for (int round = 0; round < kRounds; ++round) {
        db::LineBatch lines(conn, QStringLiteral("SELECT * FROM RecoveryBody WHERE VoucherID = ?"),
                            {-1}, QStringLiteral("RecoveryBody"), {QStringLiteral("serialno")},
                            QStringLiteral("serialno"));
        for (int i = 1; i <= kLines; ++i) {
            lines.addNew();
            lines.setValue(QStringLiteral("VoucherID"), 2000 + round);
            lines.setValue(QStringLiteral("VoucherDate"), QDate::currentDate());
            lines.setValue(QStringLiteral("InsCustomerID"), kAccount);
            lines.setValue(QStringLiteral("CardNo"), QStringLiteral("1"));
            lines.setValue(QStringLiteral("ReceiptNo"), i);
            lines.setValue(QStringLiteral("Amount"), double(100 + i));
        }
        QElapsedTimer t;
        t.start();
        db::Transaction tx(conn);
        lines.updateBatch();
        tx.commit();
        batches.push_back(millis(t));
    }

    std::vector<double> raws;
    int written = 0;
    {
        QSqlDatabase raw = rawConnection(backend, tdb.description());
        const QDate today = QDate::currentDate();
        for (int round = 0; round < kRounds; ++round) {
            const int voucher = 1000 + round;
            QElapsedTimer t;
            t.start();
            raw.transaction();
            QSqlQuery h(raw);
            h.prepare(QStringLiteral("INSERT INTO RecoveryHeader (VoucherID, EntryDate, isPosted, "
                                     "VoucherDate, AreaCode, AMStaffID, SAMStaffID, StaffID, "
                                     "UserNo) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"));
            h.addBindValue(voucher);
            h.addBindValue(QDateTime::currentDateTime());
            h.addBindValue(today);
            h.addBindValue(QStringLiteral("K12"));
            h.addBindValue(QStringLiteral("AM1"));
            h.addBindValue(QStringLiteral("SAM1"));
            h.addBindValue(QStringLiteral("W01"));
            h.addBindValue(3);
            h.exec();
            QSqlQuery q(raw);
            q.prepare(QStringLiteral("INSERT INTO RecoveryBody (VoucherID, VoucherDate, "
                                     "InsCustomerID, CardNo, ReceiptNo, Amount) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"));
            for (int i = 1; i <= kLines; ++i) {
                q.bindValue(0, voucher);
                q.bindValue(1, today);
                q.bindValue(2, kAccount);
                q.bindValue(3, QStringLiteral("1"));
                q.bindValue(4, i);
                q.bindValue(5, double(100 + i));
                if (!q.exec()) {
                    std::printf("raw insert failed: %s\n", qPrintable(q.lastError().text()));
                    break;
                }
            }
            raw.commit();
            raws.push_back(millis(t));
        }
        QSqlQuery c(raw);
        c.exec(QStringLiteral(
            "SELECT COUNT(*) FROM RecoveryBody WHERE VoucherID BETWEEN 1000 AND 1999"));
        if (c.next())
            written = c.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    core::Declarations::reset();

    const double save = *std::min_element(saves.begin(), saves.end());
    const double rawBest = *std::min_element(raws.begin(), raws.end());
    const double batch = *std::min_element(batches.begin(), batches.end());
    std::printf("%-8s lines saved %d/%d raw %d/%d  save %.1f ms  line batch alone %.1f ms  "
                "raw insert %.1f ms  ratio save/raw %.2f  batch/raw %.2f\n",
                qPrintable(fixtures::TestDatabase::backendName(backend)), saved, kLines * kRounds,
                written, kLines * kRounds, save, batch, rawBest, save / rawBest, batch / rawBest);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    run(db::Backend::Sqlite);
    if (fixtures::TestDatabase::available(db::Backend::Postgres))
        run(db::Backend::Postgres);
    else
        std::printf("postgres: TEST_PG is not set, skipped\n");
    return 0;
}
