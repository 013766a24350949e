// The stock-in and stock-out window as a user drives it, on both backends:
// a document typed with and without prices, saved and read back, the stock
// moving with it; the line row; the save checks; the number clash with a
// second user; remove.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentSave.h"
#include "entry/stock/FrmStockIn.h"
#include "entry/stock/FrmStockOut.h"
#include "entry/stock/SchStockIn.h"
#include "entry/stock/SchStockOut.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"
#include "urdu/UrduFont.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QPushButton>

using dealdesk::FrmStockIn;
using dealdesk::FrmStockOut;
using fixtures::Documents;
using fixtures::MasterData;
template <class W> using DriverOf = fixtures::WindowDriver<W>;
using Driver = DriverOf<FrmStockIn>;

namespace {

int count(db::Connection& conn, const QString& sql, const db::Params& params = {}) {
    return conn.scalar(sql, params).toInt();
}

double stock(db::Connection& conn, const char* product, int branch) {
    return conn
        .scalar(QStringLiteral(
                    "SELECT Stock FROM VuCurrentStock WHERE ProductID = ? AND BranchCode = ?"),
                {QString::fromLatin1(product), branch})
        .toDouble();
}

QString gridCell(const ui::LineGrid* grid, int row, const char* key) {
    return grid->model()->index(row, grid->columnIndex(QString::fromLatin1(key))).data().toString();
}

// The header from the branch box on: branch 1 and the account given (none
// when empty); the remark is passed by.
template <class W> void typeHeader(DriverOf<W>& s, const QString& account) {
    W& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
    s.type(QStringLiteral("1"));
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtAccountNo);
    s.type(account);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtDescription);
    s.enter();
}

// One line: the product and its quantity, and a price typed over the
// proposed one when given (the price box is then shown). Leaving the last
// box takes the line.
template <class W>
void typeLine(DriverOf<W>& s, const QString& product, const QString& qty,
              const QString& price = {}) {
    W& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtProductID);
    s.type(product);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtQty);
    s.type(qty);
    s.enter();
    if (w.TxtPrice->isVisible()) {
        QCOMPARE(w.focus().activeControl(), w.TxtPrice);
        if (!price.isEmpty()) {
            w.TxtPrice->SetText(QString());
            s.type(price);
        }
        s.enter();
    }
    QCOMPARE(w.focus().activeControl(), w.TxtProductID);
}

// Opens a document through Open, the search answered by hand.
template <class Search, class W> void openStock(DriverOf<W>& s, std::int32_t id) {
    s.modal.then([id](QWidget* window) {
        auto* search = qobject_cast<Search*>(window);
        QVERIFY(search);
        search->ParaOutStockID = id;
        search->hide();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
}

enum class Setup { OpenedWithoutRight, NoBranch, NumberZero };

} // namespace

Q_DECLARE_METATYPE(Setup)

class TstFrmStockIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    // Prices shown or not, the lines take the purchase rate and quantity
    // times price, and the stock of the branch grows by the quantities.
    void typedSavedAndReadBack_data() {
        QTest::addColumn<bool>("showPrice");
        QTest::newRow("prices hidden") << false;
        QTest::newRow("prices shown") << true;
    }
    void typedSavedAndReadBack() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, showPrice);
        Driver s(backend);
        FrmStockIn& w = s.open([showPrice](FrmStockIn& f) { f.ParaInShowPrice = showPrice; });
        QCOMPARE(w.windowTitle(), QStringLiteral("Stock In"));
        QCOMPARE(w.TxtID->Text(), QStringLiteral("3"));
        QVERIFY(w.TxtID->Enabled());
        QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
        QCOMPARE(w.TxtPrice->isVisibleTo(&w), showPrice);
        QCOMPARE(w.Label15->isVisibleTo(&w), showPrice);
        QCOMPARE(w.Grid->isColumnHidden(w.Grid->columnIndex(QStringLiteral("Amount"))), !showPrice);
        QCOMPARE(w.Grid->x(), ui::px(showPrice ? 1020 : 4020));
        QCOMPARE(w.Grid->x() + w.Grid->width(), ui::px(1020 + 9975));
        QVERIFY(!w.BtnSave->isEnabled() && !w.BtnDelete->isEnabled());

        const double before = stock(s.conn(), "101", 1);
        typeHeader(s, QStringLiteral("1001"));
        QVERIFY(!w.TxtAccountName->Text().isEmpty());
        typeLine(s, QStringLiteral("101"), QStringLiteral("2"));
        typeLine(s, QStringLiteral("102"), QStringLiteral("3"),
                 showPrice ? QStringLiteral("6500") : QString());
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(gridCell(w.Grid, 0, "Amount"), QStringLiteral("190000"));
        QCOMPARE(gridCell(w.Grid, 1, "Name"), MasterData::productName(QStringLiteral("102")));

        s.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(s.boxes.shown().isEmpty());
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("4"));
        QCOMPARE(w.Grid->rowCount(), 1);

        db::Connection& c = s.conn();
        db::Recordset h =
            c.execute(QStringLiteral("SELECT * FROM StockInHeader WHERE StockID = 3"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.date(QStringLiteral("Date")), QDate::currentDate());
        QCOMPARE(h.integer(QStringLiteral("BranchCode")), 1);
        QCOMPARE(h.text(QStringLiteral("AccountNo")), QStringLiteral("1001"));
        QVERIFY(h.isNull(QStringLiteral("Description")));
        db::Recordset lines = c.execute(
            QStringLiteral("SELECT * FROM StockInBody WHERE StockID = 3 ORDER BY ProductID"));
        QCOMPARE(lines.recordCount(), 2);
        QCOMPARE(lines.number(QStringLiteral("Qty")), 2.0);
        QCOMPARE(lines.number(QStringLiteral("Price")), 95000.0);
        QCOMPARE(lines.number(QStringLiteral("Amount")), 190000.0);
        lines.moveNext();
        const double price = showPrice ? 6500 : 6000;
        QCOMPARE(lines.number(QStringLiteral("Price")), price);
        QCOMPARE(lines.number(QStringLiteral("Amount")), 3 * price);
        QCOMPARE(stock(c, "101", 1), before + 2);

        openStock<dealdesk::SchStockIn>(s, 3);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QVERIFY(!w.TxtID->Enabled());
        QCOMPARE(w.TxtBranchName->Text(), MasterData::branchName(1));
        QCOMPARE(w.TxtAccountNo->Text(), QStringLiteral("1001"));
        QVERIFY(!w.TxtAccountName->Text().isEmpty());
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        QVERIFY(w.BtnDelete->isEnabled() && !w.BtnSave->isEnabled());
        // A date changed alone is no change.
        w.DtpDate->setValue(QDate::currentDate().addDays(-1));
        QVERIFY(!w.BtnSave->isEnabled());
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    // The stock-out window numbers its own documents, keeps an empty
    // account as null and takes the stock down.
    void stockOut() {
        FIXTURE_BACKEND(backend);
        DriverOf<FrmStockOut> s(backend);
        FrmStockOut& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Stock Out"));
        QVERIFY(w.Label2 && w.Label2->isVisibleTo(&w));
        QCOMPARE(w.TxtID->Text(), QStringLiteral("1"));
        const double before = stock(s.conn(), "101", 1);
        typeHeader(s, QString());
        typeLine(s, QStringLiteral("101"), QStringLiteral("4"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("2"));
        db::Connection& c = s.conn();
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockOutHeader WHERE StockID = 1 "
                                         "AND AccountNo IS NULL AND BranchCode = 1")),
                 1);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockOutBody WHERE StockID = 1 "
                                         "AND Price = 95000 AND Amount = 380000")),
                 1);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInHeader")), 2);
        QCOMPARE(stock(c, "101", 1), before - 4);

        openStock<dealdesk::SchStockOut>(s, 1);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(gridCell(w.Grid, 0, "Qty"), QStringLiteral("4"));
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    // The product proposes its rate, typing over it drops name and rate; a
    // product stands once; a chosen line keeps its product and price while
    // its quantity changes; Remove This Row takes it from grid and batch.
    void lineRow() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmStockIn& w = s.open([](FrmStockIn& f) { f.ParaInShowPrice = true; });
        typeHeader(s, QString());
        s.type(QStringLiteral("101"));
        s.enter();
        QCOMPARE(w.TxtPrice->Text(), QStringLiteral("95000"));
        s.focusTo(w.TxtProductID);
        s.type(QStringLiteral("9"));
        QCOMPARE(w.TxtProductName->Text(), QString());
        QCOMPARE(w.TxtPrice->Text(), QString());
        w.TxtProductID->SetText(QString());
        typeLine(s, QStringLiteral("101"), QStringLiteral("2"));

        s.boxes.answer(ui::MsgAnswer::Ok);
        s.type(QStringLiteral("101"));
        s.enter();
        s.type(QStringLiteral("1"));
        s.enter();
        s.enter();
        QCOMPARE(s.boxes.last().text, QStringLiteral("The Record Already Exist"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(w.TxtProductID->Text(), QString());
        QCOMPARE(w.LineBatch().recordCount(), 1);

        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.enter();
        QVERIFY(!w.LineIsNew());
        QVERIFY(!w.TxtProductID->Enabled());
        QCOMPARE(w.focus().activeControl(), w.TxtQty);
        w.TxtQty->SetText(QString());
        s.type(QStringLiteral("5"));
        QCOMPARE(w.TxtAmount->Text(), QStringLiteral("475000"));
        s.enter();
        s.enter();
        QCOMPARE(gridCell(w.Grid, 0, "Qty"), QStringLiteral("5"));
        QCOMPARE(gridCell(w.Grid, 0, "Price"), QStringLiteral("95000"));
        QCOMPARE(w.Grid->rowCount(), 2);
        QVERIFY(w.LineIsNew() && w.TxtProductID->Enabled());

        // Esc leaves a chosen line as it was; the next product is a new line.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.enter();
        s.key(Qt::Key_Escape);
        QVERIFY(w.LineIsNew() && w.TxtProductID->Enabled());
        QCOMPARE(w.TxtQty->Text(), QString());
        typeLine(s, QStringLiteral("102"), QStringLiteral("1"));
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(gridCell(w.Grid, 0, "Qty"), QStringLiteral("5"));

        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.LineBatch().recordCount(), 1);
        QCOMPARE(w.Grid->rowCount(), 2);
        QCOMPARE(gridCell(w.Grid, 0, "ID"), QStringLiteral("102"));
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    void saveChecks_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("opened, no modify right")
            << Setup::OpenedWithoutRight
            << QStringLiteral("You are not authorized to modify a record")
            << QStringLiteral("Error");
        QTest::newRow("no branch") << Setup::NoBranch << QStringLiteral("Enter Branch Code.")
                                   << QStringLiteral("Stock In");
        QTest::newRow("number 0") << Setup::NumberZero
                                  << QStringLiteral("This Stock has no valid ID. A new Stock ID "
                                                    "has been generated. Please try again")
                                  << QStringLiteral("Alert");
    }
    void saveChecks() {
        FIXTURE_BACKEND(backend);
        QFETCH(Setup, setup);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Driver s(backend);
        db::Connection& c = s.conn();
        FrmStockIn& w = s.open();
        if (setup == Setup::OpenedWithoutRight) {
            Documents::addStockIn(c, 5, QDate::currentDate(), 1, {{QStringLiteral("101"), 1, 1}});
            openStock<dealdesk::SchStockIn>(s, 5);
            s.focusTo(w.TxtAccountNo);
            s.type(QStringLiteral("1002"));
        } else {
            typeHeader(s, QString());
            typeLine(s, QStringLiteral("101"), QStringLiteral("1"));
            if (setup == Setup::NoBranch)
                w.TxtBranchID->SetText(QString());
            else
                w.TxtID->SetText(QStringLiteral("0"));
        }
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        const int headers = count(c, QStringLiteral("SELECT COUNT(*) FROM StockInHeader"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(s.boxes.last().title, title);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInHeader")), headers);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM StockInHeader WHERE "
                                         "AccountNo = '1002'")),
                 0);
        if (setup == Setup::NoBranch)
            QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
        if (setup == Setup::NumberZero)
            QCOMPARE(w.TxtID->Text(), QStringLiteral("3"));
    }

    // Another user saves the number on screen first: the window says so,
    // shows a fresh number and keeps its lines, which can still be changed;
    // the next save writes them under the new number without touching the
    // other user's document.
    void numberClashWithAnotherUser() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::File);
        FrmStockIn& w = s.open();
        typeHeader(s, QString());
        typeLine(s, QStringLiteral("101"), QStringLiteral("1"));
        typeLine(s, QStringLiteral("102"), QStringLiteral("2"));
        std::unique_ptr<db::Connection> other = s.db.openAnother();
        Documents::addStockIn(*other, 3, QDate::currentDate(), 2, {{QStringLiteral("103"), 1, 1}});

        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This Stock ID already exists. A new Stock ID. has been "
                                "generated. Please try again"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Critical);
        QCOMPARE(w.TxtID->Text(), QStringLiteral("4"));
        QCOMPARE(w.LineBatch().recordCount(), 2);

        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(1);
        s.enter();
        w.TxtQty->SetText(QString());
        s.type(QStringLiteral("7"));
        s.enter();
        QCOMPARE(gridCell(w.Grid, 1, "Qty"), QStringLiteral("7"));

        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(
            count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 4")), 2);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 4 "
                                              "AND ProductID = '102' AND Qty = 7")),
                 1);
        QCOMPARE(
            count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 3")), 1);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM StockInHeader WHERE "
                                              "StockID = 3 AND BranchCode = 2")),
                 1);
    }

    // Two windows on one document: the first adds a line and saves, the
    // second, opened before, changes another line. Its save is refused and
    // the document keeps the first one's lines, not a mix of both.
    void linesChangedByTwoWindows() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniStockIn")};
        // Stock In 1 of the fixture: 10 of 101, 5 of 102.
        FrmStockIn& first = s.open();
        openStock<dealdesk::SchStockIn>(s, 1);
        FrmStockIn second;
        s.drive(&second);
        openStock<dealdesk::SchStockIn>(s, 1);

        s.drive(&first);
        s.focusTo(first.TxtProductID);
        typeLine(s, QStringLiteral("103"), QStringLiteral("3"));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(first.GetMode(), core::Mode::New);

        s.drive(&second);
        s.focusTo(second.Grid);
        second.Grid->setCurrentRow(1);
        s.enter();
        second.TxtQty->SetText(QString());
        s.type(QStringLiteral("7"));
        s.enter();
        s.boxes.clear();
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, QString::fromLatin1(core::ChangedMeanwhile));
        QCOMPARE(second.GetMode(), core::Mode::Changed);
        QVERIFY(!s.conn().inTransaction());
        QCOMPARE(
            count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 1 "
                                           "AND ((ProductID = '101' AND Qty = 10) OR "
                                           "(ProductID = '102' AND Qty = 5))")),
            2);
        QCOMPARE(
            count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 1 "
                                           "AND ProductID = '103' AND Qty = 3")),
            1);
    }

    void remove_data() {
        QTest::addColumn<bool>("deleteRight");
        QTest::newRow("with the delete right") << true;
        QTest::newRow("without it") << false;
    }
    void remove() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, deleteRight);
        Driver s(backend);
        if (deleteRight)
            s.rights.deleteKeys = {QStringLiteral("MniStockIn")};
        Documents::addStockIn(s.conn(), 9, QDate::currentDate(), 1,
                              {{QStringLiteral("101"), 1, 1}, {QStringLiteral("102"), 1, 1}});
        FrmStockIn& w = s.open();
        openStock<dealdesk::SchStockIn>(s, 9);
        s.boxes.answer(ui::MsgAnswer::Yes).answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().first().text,
                 QStringLiteral("Do you want to remove this record?"));
        const int left =
            count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 9")) +
            count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM StockInHeader WHERE StockID = 9"));
        if (deleteRight) {
            QCOMPARE(left, 0);
            QCOMPARE(w.GetMode(), core::Mode::New);
        } else {
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to Delete a record"));
            QCOMPARE(left, 3);
            QCOMPARE(w.GetMode(), core::Mode::Opened);
        }
    }
};

QTEST_MAIN(TstFrmStockIn)
#include "tst_frmstockin.moc"
