#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "entry/vouchers/FrmReturn.h"
#include "entry/vouchers/SchReturnVoucher.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QPushButton>

using dealdesk::FrmReturn;
using Driver = fixtures::WindowDriver<FrmReturn>;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

const QString Key = QStringLiteral("MniReturn");

int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
    return c.scalar(sql, params).toInt();
}

// An account of area K12 sold product 101 (1 at 10,000) and 102 (2 at
// 2,500), with 3,000 collected; returns its number.
QString addCustomer(db::Connection& c, const QString& card) {
    const QString id = Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                                 .cardNo = card,
                                                 .name = glyphs("\xC7\xE1\xED") + card,
                                                 .saleDate = QDate(2024, 1, 10),
                                                 .lines = {{.productId = QStringLiteral("101"),
                                                            .price = 10000,
                                                            .qty = 1,
                                                            .engineNo = QString(),
                                                            .chasisNo = QString()},
                                                           {.productId = QStringLiteral("102"),
                                                            .price = 2500,
                                                            .qty = 2,
                                                            .engineNo = QString(),
                                                            .chasisNo = QString()}},
                                                 .old = false});
    Documents::addRecovery(c, 90, QDate(2024, 2, 1), QStringLiteral("K12"), QStringLiteral("W01"),
                           {{id, 1, 3000}});
    return id;
}

double balance(db::Connection& c, const QString& account) {
    return c.scalar(QStringLiteral("SELECT FunCurrentBalance(?)"), {account}).toDouble();
}

void typeHeader(Driver& s) {
    FrmReturn& w = s.current();
    QCOMPARE(s.focusedControl(), w.TxtAreaCode);
    s.type(QStringLiteral("k12"));
    s.enter();
    QCOMPARE(s.focusedControl(), w.DtpDate);
    s.enter();
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtCID);
}

// The products grid's rows: product and quantity.
QList<std::pair<QString, double>> products(ui::LineGrid* grid) {
    QList<std::pair<QString, double>> rows;
    const int kept = grid->currentRow();
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->setCurrentRow(row);
        rows.append(
            {grid->cellText(QStringLiteral("ID")), grid->cell(QStringLiteral("Qty")).toDouble()});
    }
    grid->setCurrentRow(kept);
    return rows;
}

QList<std::pair<QString, double>> savedProducts(db::Connection& c, int voucher) {
    db::Recordset rs = c.execute(QStringLiteral("SELECT ProductID, Qty FROM ReturnProducts "
                                                "WHERE VoucherID = ? ORDER BY ProductID"),
                                 {voucher});
    QList<std::pair<QString, double>> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.append({rs.text(QStringLiteral("ProductID")), rs.number(QStringLiteral("Qty"))});
    return rows;
}

// One line for card 1 with its quantities as offered, saved as voucher 1.
void saveOneLine(Driver& s) {
    FrmReturn& w = s.current();
    typeHeader(s);
    s.type(QStringLiteral("1"));
    s.enter();
    s.enter(); // no remarks
    QCOMPARE(s.focusedControl(), w.TxtAmount);
    s.enter(); // the balance as the amount, the line added
    QCOMPARE(w.LineBatch().recordCount(), 1);
}

void openThroughSearch(Driver& s, int number) {
    s.modal.then([number](QWidget* window) {
        auto* search = qobject_cast<dealdesk::SchReturnVoucher*>(window);
        QVERIFY(search);
        QTRY_VERIFY(search->isLoaded());
        search->TxtFilter()->SetText(QString::number(number));
        search->Select();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.current().GetMode(), core::Mode::Opened);
}

void failProductInserts(db::Connection& c, bool on) {
    if (c.backend() == db::Backend::Postgres) {
        if (on) {
            c.execute(QStringLiteral("CREATE FUNCTION fail_line() RETURNS trigger LANGUAGE plpgsql "
                                     "AS 'BEGIN RAISE EXCEPTION ''injected failure''; END'"));
            c.execute(QStringLiteral("CREATE TRIGGER fail_line AFTER INSERT ON ReturnProducts "
                                     "FOR EACH ROW EXECUTE FUNCTION fail_line()"));
        } else {
            c.execute(QStringLiteral("DROP TRIGGER fail_line ON ReturnProducts"));
        }
    } else if (on) {
        c.execute(QStringLiteral("CREATE TRIGGER fail_line AFTER INSERT ON ReturnProducts "
                                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    } else {
        c.execute(QStringLiteral("DROP TRIGGER fail_line"));
    }
}

} // namespace

// The return window with its products, its save, remove and search, on both
// backends through keys.
class TstReturn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void quantitiesPricedSavedReopenedAndAProductRemoved() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        const double owed = balance(s.conn(), a);
        FrmReturn& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Return"));
        typeHeader(s);
        s.type(QStringLiteral("1"));
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtRemarks);
        QCOMPARE(w.TxtAmount->Text(), QString::number(owed));
        QCOMPARE(w.TxtTotalRecovery->Text(), QString::number(15000 - owed));
        QVERIFY(w.GridDetail->isVisible());
        // The quantities sold are offered back.
        QCOMPARE(products(w.GridDetail),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1},
                                                    {QStringLiteral("102"), 2}}));
        s.type(QStringLiteral("abc"));
        const QString remarks = w.TxtRemarks->Text();
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtAmount);

        // Into the products: one of the two 102s taken back, and leaving
        // them prices the quantities.
        s.focusTo(w.GridDetail);
        QCOMPARE(w.LineBatch().recordCount(), 0); // leaving the amount for them adds nothing
        s.key(Qt::Key_Down);
        s.type(QStringLiteral("1"));
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtAmount);
        QCOMPARE(w.TxtAmount->Text(), QStringLiteral("12500"));
        s.enter(); // the line added
        QVERIFY(!w.GridDetail->isVisible());
        QCOMPARE(w.Grid->rowCount(), 2);
        QCOMPARE(w.TxtTotAmount->Text(), QStringLiteral("12500"));

        s.boxes.clear();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("2"));
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));

        db::Recordset h = s.conn().execute(QStringLiteral("SELECT * FROM ReturnHeader"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.integer(QStringLiteral("VoucherID")), 1);
        QCOMPARE(h.date(QStringLiteral("VoucherDate")), QDate::currentDate());
        QCOMPARE(h.text(QStringLiteral("AreaCode")), QStringLiteral("K12"));
        db::Recordset b = s.conn().execute(QStringLiteral("SELECT * FROM ReturnBody"));
        QCOMPARE(b.recordCount(), 1);
        QCOMPARE(b.integer(QStringLiteral("VoucherID")), 1);
        QCOMPARE(b.text(QStringLiteral("InsCustomerID")), a);
        QCOMPARE(b.text(QStringLiteral("CardNo")), QStringLiteral("1"));
        QCOMPARE(b.text(QStringLiteral("Remarks")), remarks);
        QCOMPARE(b.number(QStringLiteral("TotalRecovery")), 15000 - owed);
        QCOMPARE(b.number(QStringLiteral("TotalAmount")), 15000.0);
        QCOMPARE(b.number(QStringLiteral("Amount")), 12500.0);
        QCOMPARE(savedProducts(s.conn(), 1),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1},
                                                    {QStringLiteral("102"), 1}}));

        // Reopened: the line's products come from the voucher; the 102 row
        // is removed, the value recomputed and the voucher saved again.
        openThroughSearch(s, 1);
        QCOMPARE(w.TxtTotAmount->Text(), QStringLiteral("12500"));
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        QCOMPARE(w.TxtCID->Text(), QStringLiteral("1"));
        s.enter(); // out of the grid into the line's products
        QCOMPARE(s.focusedControl(), w.GridDetail);
        QCOMPARE(products(w.GridDetail),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1},
                                                    {QStringLiteral("102"), 1}}));
        s.key(Qt::Key_Down);
        w.mniRemoveRow_Click();
        QCOMPARE(products(w.GridDetail),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1}}));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.focusTo(w.GridDetail);
        s.enter();
        QCOMPARE(w.TxtAmount->Text(), QStringLiteral("10000"));
        s.focusTo(w.BtnSave); // the edited line taken first
        QCOMPARE(w.TxtTotAmount->Text(), QStringLiteral("10000"));
        s.click(w.BtnSave);
        QCOMPARE(s.boxes.shown().size(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnBody WHERE "
                                                "VoucherID = 1 AND Amount = 10000")),
                 1);
        QCOMPARE(savedProducts(s.conn(), 1),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1}}));
    }

    void pricedSumKeepsEveryDigit_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        QTest::newRow("nine digits") << 1234567.89 << "1"
                                     << "1234567.89";
        QTest::newRow("tenths") << 0.1 << "3"
                                << "0.3";
        QTest::newRow("none taken back") << 500.0 << "0"
                                         << "0";
    }
    void pricedSumKeepsEveryDigit() {
        FIXTURE_BACKEND(backend);
        QFETCH(double, price);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        Driver s(backend);
        const QString a =
            Documents::addAccount(s.conn(), {.areaCode = QStringLiteral("K12"),
                                             .cardNo = QStringLiteral("7"),
                                             .name = glyphs("\xC7"),
                                             .saleDate = QDate(2024, 1, 10),
                                             .lines = {{.productId = QStringLiteral("103"),
                                                        .price = price,
                                                        .qty = 5,
                                                        .engineNo = QString(),
                                                        .chasisNo = QString()}},
                                             .old = false});
        FrmReturn& w = s.open();
        typeHeader(s);
        s.type(QStringLiteral("7"));
        s.enter();
        s.focusTo(w.GridDetail);
        s.type(qty);
        s.enter();
        QCOMPARE(w.TxtAmount->Text(), amount);
        s.enter();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 0);
        // The value stored is the one shown.
        QCOMPARE(count(s.conn(),
                       QStringLiteral("SELECT COUNT(*) FROM ReturnBody WHERE "
                                      "InsCustomerID = ? AND Amount = ?"),
                       {a, amount.toDouble()}),
                 1);
    }

    void removingALineTakesItsProducts() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"));
        FrmReturn& w = s.open();
        saveOneLine(s);
        QCOMPARE(w.ProductBatch().recordCount(), 2);
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        w.mniRemoveRow_Click();
        QCOMPARE(w.LineBatch().recordCount(), 0);
        QCOMPARE(w.ProductBatch().recordCount(), 0);
        QCOMPARE(w.Grid->rowCount(), 1);
        QCOMPARE(w.TxtTotAmount->Text(), QStringLiteral("0"));
    }

    void rights_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("modifyRight");
        QTest::addColumn<QString>("text"); // empty: saved without a word
        QTest::newRow("new, no right") << false << false << "";
        QTest::newRow("opened, no right")
            << true << false << "You are not authorized to modify a posted record";
        QTest::newRow("opened, modify right") << true << true << "";
    }
    void rights() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, opened);
        QFETCH(bool, modifyRight);
        QFETCH(QString, text);
        Driver s(backend);
        if (modifyRight)
            s.rights.modifyKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        FrmReturn& w = s.open();
        if (opened) {
            Documents::addReturn(s.conn(), 5, QDate::currentDate(), QStringLiteral("K12"),
                                 {{a, 700, QString()}});
            openThroughSearch(s, 5);
            s.focusTo(w.TxtRemarks);
            s.type(QStringLiteral("a"));
        } else {
            saveOneLine(s);
        }
        s.boxes.clear();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty()) {
            QCOMPARE(s.boxes.last().text, text);
            QCOMPARE(s.boxes.last().title, QStringLiteral("Error"));
            QCOMPARE(w.GetMode(), core::Mode::Changed);
        } else {
            QCOMPARE(w.GetMode(), core::Mode::New);
            QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnHeader")), 1);
        }
    }

    void remove_data() {
        QTest::addColumn<bool>("deleteRight");
        QTest::newRow("with the delete right") << true;
        QTest::newRow("without") << false;
    }
    void remove() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, deleteRight);
        Driver s(backend);
        if (deleteRight)
            s.rights.deleteKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        Documents::addReturn(s.conn(), 3, QDate::currentDate(), QStringLiteral("K12"),
                             {{a, 700, QString()}});
        FrmReturn& w = s.open();
        openThroughSearch(s, 3);
        s.boxes.answer(ui::MsgAnswer::Yes);
        s.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().first().text,
                 QStringLiteral("Do you want to remove this record?"));
        QCOMPARE(s.boxes.shown().size(), deleteRight ? 1 : 2);
        if (!deleteRight)
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to delete a posted record"));
        QCOMPARE(w.GetMode(), deleteRight ? core::Mode::New : core::Mode::Opened);
        const int left = deleteRight ? 0 : 1;
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnHeader")), left);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnBody")), left);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnProducts")), left);
    }

    void failureAfterLinesLeavesNothing() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"));
        FrmReturn& w = s.open();
        saveOneLine(s);
        failProductInserts(s.conn(), true);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QVERIFY2(s.boxes.last().text.contains(QLatin1String("injected failure")),
                 qPrintable(s.boxes.last().text));
        for (const char* table : {"ReturnHeader", "ReturnBody", "ReturnProducts"})
            QCOMPARE(
                count(s.conn(),
                      QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))),
                0);
        QCOMPARE(w.GetMode(), core::Mode::Changed);

        failProductInserts(s.conn(), false);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ReturnBody")), 1);
        QCOMPARE(savedProducts(s.conn(), 1),
                 (QList<std::pair<QString, double>>{{QStringLiteral("101"), 1},
                                                    {QStringLiteral("102"), 2}}));
    }

    void searchListsOnlyVouchersWithLinesAndArea() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        const QDate today = QDate::currentDate();
        Documents::addReturn(s.conn(), 40000, today, QStringLiteral("K12"), {{a, 700, QString()}});
        Documents::addReturn(s.conn(), 2, today, QStringLiteral("Z99"), {{a, 5, QString()}});
        Documents::addReturn(s.conn(), 3, today, QStringLiteral("K12"), {});
        FrmReturn& w = s.open();
        s.modal.then([&](QWidget* window) {
            auto* search = qobject_cast<dealdesk::SchReturnVoucher*>(window);
            QVERIFY(search);
            QTRY_VERIFY(search->isLoaded());
            QCOMPARE(search->Grid()->rowCount(), 1);
            QCOMPARE(search->Grid()->cell(QStringLiteral("TotalAmount")).toDouble(), 700.0);
            search->Select();
        });
        s.key(Qt::Key_O, Qt::ControlModifier);
        // A number beyond 16 bits is handed back whole.
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("40000"));
        QCOMPARE(w.TxtTotAmount->Text(), QStringLiteral("700"));
    }
};

QTEST_MAIN(TstReturn)
#include "tst_return.moc"
