// The stock-in-by-unit window as a user drives it, on both backends: three
// units typed, saved and read back; a unit held by another document or
// twice in the batch refused; two users saving the same unit; the save
// checks; a renumbered document whose units can still be removed.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "db/Error.h"
#include "entry/stock/FrmStockInDetail.h"
#include "entry/stock/SchStockInDetail.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPushButton>

using dealdesk::FrmStockInDetail;
using Driver = fixtures::WindowDriver<FrmStockInDetail>;
using fixtures::Documents;

namespace {

const QString UnitTaken = QStringLiteral("Engine No or Chasis No Already Entered");

int count(db::Connection& conn, const QString& sql, const db::Params& params = {}) {
    return conn.scalar(sql, params).toInt();
}

QString gridCell(const ui::LineGrid* grid, int row, const char* key) {
    return grid->model()->index(row, grid->columnIndex(QString::fromLatin1(key))).data().toString();
}

// The receiver R02 typed, the remark passed by.
void typeHeader(Driver& s) {
    FrmStockInDetail& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtReceivingCode);
    s.type(QStringLiteral("R02"));
    s.enter();
    QVERIFY(!w.TxtReceivingName->Text().isEmpty());
    QCOMPARE(w.focus().activeControl(), w.TxtDescription);
    s.enter();
}

// One unit; leaving the chassis box takes it.
void typeUnit(Driver& s, const QString& product, const QString& engineNo, const QString& chasisNo) {
    FrmStockInDetail& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtProductID);
    s.type(product);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtEngineNo);
    s.type(engineNo);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtChasisNo);
    s.type(chasisNo);
    s.enter();
}

void openStock(Driver& s, std::int32_t id) {
    s.modal.then([id](QWidget* window) {
        auto* search = qobject_cast<dealdesk::SchStockInDetail*>(window);
        QVERIFY(search);
        search->ParaOutStockID = id;
        search->hide();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
}

// Unit E1/C1 of product 101 stands in document 1.
void addSavedUnit(db::Connection& conn) {
    Documents::addStockInDetail(
        conn, 1, QDate::currentDate(), QStringLiteral("D01"),
        {{QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1")}});
}

} // namespace

class TstFrmStockInDetail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    // A unit held by a saved document is refused and keeps the row for
    // correction; the same engine number with another chassis number, or
    // another product, is a unit of its own; the same unit twice in the
    // batch is refused and empties the row.
    void threeUnitsSavedAndReadBack() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addSavedUnit(s.conn());
        // R02 works in branch 2: the units count in its stock.
        const QString stockSql = QStringLiteral(
            "SELECT Stock FROM VuCurrentStock WHERE ProductID = '103' AND BranchCode = 2");
        const double before = s.conn().scalar(stockSql).toDouble();
        FrmStockInDetail& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Stock In Detail"));
        QCOMPARE(w.TxtID->Text(), QStringLiteral("2"));
        typeHeader(s);

        s.boxes.answer(ui::MsgAnswer::Ok);
        typeUnit(s, QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1"));
        QCOMPARE(s.boxes.last().text, UnitTaken);
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Exclamation);
        QCOMPARE(w.focus().activeControl(), w.TxtEngineNo);
        QCOMPARE(w.TxtChasisNo->Text(), QStringLiteral("C1"));
        QCOMPARE(w.LineBatch().recordCount(), 0);
        s.focusTo(w.TxtChasisNo);
        w.TxtChasisNo->SetText(QString());
        s.type(QStringLiteral("C2"));
        s.enter();
        typeUnit(s, QStringLiteral("102"), QStringLiteral("E1"), QStringLiteral("C1"));
        typeUnit(s, QStringLiteral("103"), QString(), QString());
        QCOMPARE(w.LineBatch().recordCount(), 3);

        s.boxes.answer(ui::MsgAnswer::Ok);
        typeUnit(s, QStringLiteral("102"), QStringLiteral("E1"), QStringLiteral("C1"));
        QCOMPARE(s.boxes.last().text, QStringLiteral("The Record Already Exist"));
        QCOMPARE(w.TxtEngineNo->Text(), QString());
        QCOMPARE(w.LineBatch().recordCount(), 3);
        QCOMPARE(w.Grid->rowCount(), 4);
        QCOMPARE(gridCell(w.Grid, 0, "ChasisNo"), QStringLiteral("C2"));

        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 2);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("3"));
        db::Connection& c = s.conn();
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInDetailHeader WHERE "
                                         "StockID = 2 AND ReceivingCode = 'R02' AND "
                                         "Description IS NULL")),
                 1);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE "
                                         "StockID = 2")),
                 3);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE "
                                         "StockID = 2 AND ProductID = '103' AND EngineNo = '' "
                                         "AND ChasisNo = ''")),
                 1);
        QCOMPARE(c.scalar(stockSql).toDouble(), before + 1);

        openStock(s, 2);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(w.TxtReceivingCode->Text(), QStringLiteral("R02"));
        QCOMPARE(w.Grid->rowCount(), 4);
        QCOMPARE(w.LineBatch().recordCount(), 3);
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    // Engine and chassis numbers are codes: a unit typed in other letters is
    // the unit already saved, or already in the batch, and the table's key
    // refuses it too.
    void unitNumbersIgnoreLetterCase() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        Documents::addStockInDetail(
            s.conn(), 1, QDate::currentDate(), QStringLiteral("D01"),
            {{QStringLiteral("101"), QStringLiteral("TE1001"), QStringLiteral("CH1")}});
        FrmStockInDetail& w = s.open();
        typeHeader(s);

        s.boxes.answer(ui::MsgAnswer::Ok);
        typeUnit(s, QStringLiteral("101"), QStringLiteral("te1001"), QStringLiteral("ch1"));
        QCOMPARE(s.boxes.last().text, UnitTaken);
        QCOMPARE(w.LineBatch().recordCount(), 0);
        s.focusTo(w.TxtChasisNo);
        w.TxtChasisNo->SetText(QString());
        s.type(QStringLiteral("ch2"));
        s.enter();
        QCOMPARE(w.LineBatch().recordCount(), 1);

        s.boxes.answer(ui::MsgAnswer::Ok);
        typeUnit(s, QStringLiteral("101"), QStringLiteral("TE1001"), QStringLiteral("CH2"));
        QCOMPARE(s.boxes.last().text, QStringLiteral("The Record Already Exist"));
        QCOMPARE(w.LineBatch().recordCount(), 1);

        try {
            s.conn().execute(QStringLiteral("INSERT INTO StockInDetailBody (StockID, ProductID, "
                                            "EngineNo, ChasisNo) VALUES (1, '101', 'te1001', "
                                            "'ch1')"));
            QFAIL("a unit was stored twice in other letters");
        } catch (const db::Error& e) {
            QVERIFY(e.isKeyViolation());
        }
    }

    // Another user saves a unit of this batch first, on a connection of
    // their own: the save is refused with the unit's message and writes
    // nothing at all; without that unit the rest is saved.
    void anotherUserSavesTheSameUnit() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::File);
        FrmStockInDetail& w = s.open();
        typeHeader(s);
        typeUnit(s, QStringLiteral("102"), QStringLiteral("E6"), QStringLiteral("C6"));
        typeUnit(s, QStringLiteral("101"), QStringLiteral("E5"), QStringLiteral("C5"));
        QVERIFY(s.boxes.shown().isEmpty());
        std::unique_ptr<db::Connection> other = s.db.openAnother();
        Documents::addStockInDetail(
            *other, 1, QDate::currentDate(), QStringLiteral("D01"),
            {{QStringLiteral("101"), QStringLiteral("E5"), QStringLiteral("C5")}});

        s.boxes.answer(ui::MsgAnswer::Ok).answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        // The number went to the other user: a fresh one, then the unit.
        QCOMPARE(s.boxes.shown().first().text,
                 QStringLiteral("This Stock ID already exists. A new Stock ID. has been "
                                "generated. Please try again"));
        QCOMPARE(w.TxtID->Text(), QStringLiteral("2"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text, UnitTaken);
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInDetailHeader")), 1);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody")), 1);

        // The batch still finds the unit under its first number.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(1);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.LineBatch().recordCount(), 1);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE "
                                              "StockID = 2 AND ProductID = '102'")),
                 1);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody")), 2);
    }

    // Of two units of one product, removing the second from an opened
    // document deletes exactly its row at the save.
    void removeOneUnitOfAnOpenedDocument() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniStockInDetail")};
        Documents::addStockInDetail(
            s.conn(), 4, QDate::currentDate(), QStringLiteral("R02"),
            {{QStringLiteral("101"), QStringLiteral("E1"), QStringLiteral("C1")},
             {QStringLiteral("101"), QStringLiteral("E2"), QStringLiteral("C2")}});
        FrmStockInDetail& w = s.open();
        openStock(s, 4);
        s.focusTo(w.Grid);
        const int second = gridCell(w.Grid, 0, "EngineNo") == QStringLiteral("E2") ? 0 : 1;
        w.Grid->setCurrentRow(second);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 1);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        db::Recordset rs = s.conn().execute(
            QStringLiteral("SELECT EngineNo FROM StockInDetailBody WHERE StockID = 4"));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("EngineNo")), QStringLiteral("E1"));
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void saveChecks_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("opened, no modify right")
            << true << QStringLiteral("You are not authorized to modify a record")
            << QStringLiteral("Error");
        QTest::newRow("no receiving code") << false << QStringLiteral("Enter Receiving Code.")
                                           << QStringLiteral("Stock In Detail");
    }
    void saveChecks() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, opened);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Driver s(backend);
        addSavedUnit(s.conn());
        FrmStockInDetail& w = s.open();
        if (opened) {
            openStock(s, 1);
            s.focusTo(w.TxtDescription);
            s.type(QStringLiteral("a"));
        } else {
            s.focusTo(w.TxtProductID);
            typeUnit(s, QStringLiteral("102"), QStringLiteral("E7"), QStringLiteral("C7"));
        }
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(s.boxes.last().title, title);
        if (!opened)
            QCOMPARE(w.focus().activeControl(), w.TxtReceivingCode);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInDetailHeader")), 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInDetailHeader WHERE "
                                                "Description IS NOT NULL")),
                 0);
    }
};

QTEST_MAIN(TstFrmStockInDetail)
#include "tst_frmstockindetail.moc"
