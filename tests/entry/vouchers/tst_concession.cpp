#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "entry/vouchers/FrmConcession.h"
#include "entry/vouchers/SchConcessionVoucher.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QLabel>
#include <QPushButton>

using dealdesk::FrmConcession;
using Driver = fixtures::WindowDriver<FrmConcession>;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

const QString Clash = QStringLiteral(
    "This Voucher ID already exists. A new Voucher ID. has been generated. Please try again");
const QString Key = QStringLiteral("MniConcession");

int count(db::Connection& c, const QString& sql, const db::Params& params = {}) {
    return c.scalar(sql, params).toInt();
}

// An account of area K12 sold for 10,000; returns its number.
QString addCustomer(db::Connection& c, const QString& card) {
    return Documents::addAccount(c, {.areaCode = QStringLiteral("K12"),
                                     .cardNo = card,
                                     .name = glyphs("\xC7\xE1\xED") + card,
                                     .saleDate = QDate(2024, 1, 10),
                                     .lines = {{.productId = QStringLiteral("101"),
                                                .price = 10000,
                                                .qty = 1,
                                                .engineNo = QString(),
                                                .chasisNo = QString()}},
                                     .old = false});
}

double balance(db::Connection& c, const QString& account) {
    return c.scalar(QStringLiteral("SELECT FunCurrentBalance(?)"), {account}).toDouble();
}

// Area K12 typed, then through the date and the number to the card box.
void typeHeader(Driver& s) {
    FrmConcession& w = s.current();
    QCOMPARE(s.focusedControl(), w.TxtAreaCode);
    s.type(QStringLiteral("k12"));
    s.enter();
    QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
    QCOMPARE(s.focusedControl(), w.DtpDate);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtVoucher);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtCID);
}

// One line: the card, the remarks (typed as Urdu keys) and the amount
// (empty: the balance proposed); leaving the amount adds it.
void typeLine(Driver& s, const QString& card, const QString& remarks, const QString& amount) {
    FrmConcession& w = s.current();
    s.focusTo(w.TxtCID);
    s.type(card);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtRemarks);
    s.type(remarks);
    s.enter();
    QCOMPARE(s.focusedControl(), w.TxtAmount);
    if (!amount.isEmpty()) {
        w.TxtAmount->SetText(QString());
        s.type(amount);
    }
    s.enter();
}

void openThroughSearch(Driver& s, int number) {
    s.modal.then([number](QWidget* window) {
        auto* search = qobject_cast<dealdesk::SchConcessionVoucher*>(window);
        QVERIFY(search);
        QTRY_VERIFY(search->isLoaded());
        search->TxtFilter()->SetText(QString::number(number));
        search->Select();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.current().GetMode(), core::Mode::Opened);
}

// The lines of a voucher: account, card, remarks (null as invalid), amount.
QList<QVariantList> bodyRows(db::Connection& c, int voucher) {
    db::Recordset rs =
        c.execute(QStringLiteral("SELECT VoucherDate, InsCustomerID, CardNo, Remarks, Amount "
                                 "FROM ConcessionBody WHERE VoucherID = ? ORDER BY InsCustomerID"),
                  {voucher});
    QList<QVariantList> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant remarks = rs.value(QStringLiteral("Remarks"));
        rows.append({rs.date(QStringLiteral("VoucherDate")),
                     rs.text(QStringLiteral("InsCustomerID")), rs.text(QStringLiteral("CardNo")),
                     remarks.isNull() ? QVariant() : QVariant(remarks.toString()),
                     rs.number(QStringLiteral("Amount"))});
    }
    return rows;
}

void failLineInserts(db::Connection& c, bool on) {
    if (c.backend() == db::Backend::Postgres) {
        if (on) {
            c.execute(QStringLiteral("CREATE FUNCTION fail_line() RETURNS trigger LANGUAGE plpgsql "
                                     "AS 'BEGIN RAISE EXCEPTION ''injected failure''; END'"));
            c.execute(QStringLiteral("CREATE TRIGGER fail_line AFTER INSERT ON ConcessionBody "
                                     "FOR EACH ROW EXECUTE FUNCTION fail_line()"));
        } else {
            c.execute(QStringLiteral("DROP TRIGGER fail_line ON ConcessionBody"));
        }
    } else if (on) {
        c.execute(QStringLiteral("CREATE TRIGGER fail_line AFTER INSERT ON ConcessionBody "
                                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    } else {
        c.execute(QStringLiteral("DROP TRIGGER fail_line"));
    }
}

} // namespace

// The concession window, its save, remove and search, on both backends
// through keys.
class TstConcession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }

    void twoAccountsSavedReadBackAndChanged() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        const QString b = addCustomer(s.conn(), QStringLiteral("2"));
        FrmConcession& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Concession"));
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
        QVERIFY(w.TxtVoucher->Enabled());
        typeHeader(s);

        s.focusTo(w.TxtCID);
        s.type(QStringLiteral("1"));
        s.enter();
        // The whole balance is proposed.
        QCOMPARE(w.TxtAmount->Text(), QString::number(balance(s.conn(), a)));
        QVERIFY(w.LblBalance->isVisible());
        s.type(QStringLiteral("abc"));
        const QString remarks = w.TxtRemarks->Text();
        QVERIFY(!remarks.isEmpty());
        s.enter();
        w.TxtAmount->SetText(QString());
        s.type(QStringLiteral("250.5"));
        s.enter();
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        typeLine(s, QStringLiteral("2"), QString(), QString());
        QCOMPARE(w.Grid->rowCount(), 3);
        const double balanceB = balance(s.conn(), b);
        const double total = 250.5 + balanceB;
        QCOMPARE(w.TxtTotalAmount->Text(), QString::number(total));

        s.boxes.clear();
        s.key(Qt::Key_S, Qt::ControlModifier);
        // No word: the next voucher, with the same area.
        QCOMPARE(s.boxes.shown().size(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("2"));
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12"));
        QCOMPARE(w.Grid->rowCount(), 1);
        db::Recordset h = s.conn().execute(QStringLiteral("SELECT * FROM ConcessionHeader"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.integer(QStringLiteral("VoucherID")), 1);
        QCOMPARE(h.date(QStringLiteral("VoucherDate")), QDate::currentDate());
        QCOMPARE(h.text(QStringLiteral("AreaCode")), QStringLiteral("K12"));
        const QDate today = QDate::currentDate();
        QCOMPARE(bodyRows(s.conn(), 1),
                 (QList<QVariantList>{{today, a, QStringLiteral("1"), remarks, 250.5},
                                      {today, b, QStringLiteral("2"), QVariant(), balanceB}}));

        // Opened: the number locked, the area open; the first line's
        // amount changed, the date moved and saved under the same number.
        openThroughSearch(s, 1);
        QVERIFY(!w.TxtVoucher->Enabled());
        QVERIFY(w.TxtAreaCode->Enabled());
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.TxtTotalAmount->Text(), QString::number(total));
        w.DtpDate->setValue(today.addDays(-1));
        s.focusTo(w.Grid);
        for (int row = 0; row < w.Grid->rowCount(); ++row) {
            w.Grid->setCurrentRow(row);
            if (w.Grid->cellText(QStringLiteral("InsCustomerID")) == a)
                break;
        }
        s.enter(); // out of the grid onto the line's amount
        QCOMPARE(s.focusedControl(), w.TxtAmount);
        QCOMPARE(w.TxtRemarks->Text(), remarks);
        w.TxtAmount->SetText(QString());
        s.type(QStringLiteral("300"));
        s.focusTo(w.BtnSave);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.click(w.BtnSave);
        QCOMPARE(s.boxes.shown().size(), 0);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionHeader")), 1);
        QCOMPARE(bodyRows(s.conn(), 1),
                 (QList<QVariantList>{
                     {today.addDays(-1), a, QStringLiteral("1"), remarks, 300.0},
                     {today.addDays(-1), b, QStringLiteral("2"), QVariant(), balanceB}}));
    }

    void secondLineOfAnAccountRefused() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"));
        FrmConcession& w = s.open();
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QString(), QStringLiteral("100"));
        s.boxes.clear();
        typeLine(s, QStringLiteral("1"), QString(), QStringLiteral("50"));
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, QStringLiteral("This Card No Already Exists."));
        QCOMPARE(s.boxes.last().title, QStringLiteral("Alert"));
        QCOMPARE(s.focusedControl(), w.TxtCID);
        QCOMPARE(w.TxtCID->Text(), QStringLiteral("1"));
        QCOMPARE(w.LineBatch().recordCount(), 1);
        QCOMPARE(w.Grid->rowCount(), 2);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("100"));
    }

    void amountMustBeANumber_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal"); // empty: added
        const QString notANumber =
            QStringLiteral("Enter the Amount as a number with at most two decimals.");
        const QString tooLarge = QStringLiteral("Enter an Amount of at most 999,999,999,999.99.");
        QTest::newRow("letters") << "abc" << notANumber;
        QTest::newRow("three decimals") << "12.345" << notANumber;
        QTest::newRow("two numbers") << "12 3" << notANumber;
        QTest::newRow("two decimals") << "12.34" << QString();
        QTest::newRow("whole") << "75" << QString();
        QTest::newRow("the largest") << "999999999999.99" << QString();
        QTest::newRow("above the largest") << "1000000000000" << tooLarge;
        QTest::newRow("far above") << "10000000000000000" << tooLarge;
        QTest::newRow("far below") << "-10000000000000000" << tooLarge;
    }
    void amountMustBeANumber() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"));
        FrmConcession& w = s.open();
        typeHeader(s);
        s.boxes.clear();
        typeLine(s, QStringLiteral("1"), QString(), amount);
        QCOMPARE(w.LineBatch().recordCount(), refusal.isEmpty() ? 1 : 0);
        if (refusal.isEmpty()) {
            QCOMPARE(s.boxes.shown().size(), 0);
            QCOMPARE(w.TxtTotalAmount->Text(), amount);
        } else {
            QCOMPARE(s.boxes.shown().size(), 1);
            QCOMPARE(s.boxes.last().text, refusal);
            QCOMPARE(s.focusedControl(), w.TxtAmount);
            QCOMPARE(w.TxtAmount->Text(), amount);
            QCOMPARE(w.Grid->rowCount(), 1);
        }
    }

    // The total is the sum of the lines' amounts, whatever a cell shows: a
    // line changed and a line removed leave the other lines' sum.
    void totalFollowsTheLines() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addCustomer(s.conn(), QStringLiteral("1"));
        const QString b = addCustomer(s.conn(), QStringLiteral("2"));
        FrmConcession& w = s.open();
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QString(), QStringLiteral("999999999999.99"));
        typeLine(s, QStringLiteral("2"), QString(), QStringLiteral("0.25"));
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("1000000000000.24"));

        // The second line's amount changed from the grid.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(1);
        s.settle();
        QCOMPARE(w.TxtInsCustomerID->Text(), b);
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtAmount);
        w.TxtAmount->SetText(QString());
        s.type(QStringLiteral("0.5"));
        s.enter();
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("1000000000000.49"));

        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.settle();
        w.mniRemoveRow->trigger();
        s.settle();
        QCOMPARE(w.LineBatch().recordCount(), 1);
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("0.5"));
    }

    void voucherNumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text"); // empty: saved under the number
        const QString refused = QStringLiteral("Enter a Voucher ID from 1 to 2147483647.");
        QTest::newRow("typed over") << "40000"
                                    << "";
        QTest::newRow("largest") << "2147483647"
                                 << "";
        QTest::newRow("taken") << "7" << Clash;
        QTest::newRow("letters") << "abc" << refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("zero") << "0" << refused;
        QTest::newRow("negative") << "-3" << refused;
        QTest::newRow("too large") << "2147483648" << refused;
    }
    void voucherNumber() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, number);
        QFETCH(QString, text);
        Driver s(backend);
        s.rights.modifyKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        Documents::addConcession(s.conn(), 7, QDate(2024, 3, 1), QStringLiteral("K13"),
                                 {{a, 5, QString()}});
        FrmConcession& w = s.open();
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("8"));
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QString(), QStringLiteral("100"));
        w.TxtVoucher->SetText(QString());
        s.focusTo(w.TxtVoucher);
        s.type(number);
        s.boxes.clear();
        s.click(w.BtnSave);
        if (text.isEmpty()) {
            // After the largest number none is left to propose: the user is
            // told and types one.
            const bool last = number == QLatin1String("2147483647");
            QCOMPARE(s.boxes.shown().size(), last ? 1 : 0);
            QCOMPARE(w.TxtVoucher->Text(), last ? QStringLiteral("0") : QStringLiteral("40001"));
            QCOMPARE(count(s.conn(),
                           QStringLiteral("SELECT COUNT(*) FROM ConcessionBody WHERE "
                                          "VoucherID = ? AND Amount = 100"),
                           {number.toLongLong()}),
                     1);
            // Handed back whole by the search and opened again.
            s.conn().execute(QStringLiteral("UPDATE ConcessionHeader SET VoucherDate = ?"),
                             {QDate::currentDate()});
            openThroughSearch(s, number.toInt());
            QCOMPARE(w.TxtVoucher->Text(), number);
            QCOMPARE(w.Grid->rowCount(), 2);
            return;
        }
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionHeader")), 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionBody")), 1);
        QCOMPARE(w.LineBatch().recordCount(), 1);
        if (text == Clash)
            QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("8"));
        else
            QCOMPARE(s.focusedControl(), w.TxtVoucher);
    }

    void saveChecks_data() {
        QTest::addColumn<bool>("modifyRight");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("blank"); // "area", "lines" or ""
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString refused = QStringLiteral("You are not authorized to modify a record");
        QTest::newRow("new, no right") << false << false << "" << refused << "Error";
        QTest::newRow("opened, no right") << false << true << "" << refused << "Error";
        // The area is asked for before the lines.
        QTest::newRow("area") << true << false << "area"
                              << "Enter Area Code."
                              << "Concession";
        QTest::newRow("no lines") << true << false << "lines"
                                  << "Please enter atleast one Concession"
                                  << "Aletr";
    }
    void saveChecks() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, modifyRight);
        QFETCH(bool, opened);
        QFETCH(QString, blank);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Driver s(backend);
        if (modifyRight)
            s.rights.modifyKeys = {Key};
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        addCustomer(s.conn(), QStringLiteral("2"));
        Documents::addConcession(s.conn(), 3, QDate::currentDate(), QStringLiteral("K12"),
                                 {{a, 5, QString()}});
        FrmConcession& w = s.open();
        if (opened) {
            openThroughSearch(s, 3);
            s.focusTo(w.TxtCID);
        } else {
            typeHeader(s);
        }
        if (blank != QLatin1String("lines")) {
            typeLine(s, QStringLiteral("2"), QString(), QStringLiteral("60"));
        } else {
            s.focusTo(w.TxtRemarks);
            s.type(QStringLiteral("x")); // typed in the remarks, marking the change
        }
        if (blank == QLatin1String("area"))
            w.TxtAreaCode->SetText(QStringLiteral("  "));
        QVERIFY(w.BtnSave->isEnabled());
        s.boxes.clear();
        s.click(w.BtnSave);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, text);
        QCOMPARE(s.boxes.last().title, title);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionHeader")), 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionBody")), 1);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
    }

    void failureAfterLinesLeavesNothing() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.allRights = true;
        addCustomer(s.conn(), QStringLiteral("1"));
        FrmConcession& w = s.open();
        typeHeader(s);
        typeLine(s, QStringLiteral("1"), QString(), QStringLiteral("100"));
        failLineInserts(s.conn(), true);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QVERIFY2(s.boxes.last().text.contains(QLatin1String("injected failure")),
                 qPrintable(s.boxes.last().text));
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionHeader")), 0);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionBody")), 0);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QVERIFY(w.Grid->redraw());

        failLineInserts(s.conn(), false);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionBody WHERE "
                                                "VoucherID = 1 AND Amount = 100")),
                 1);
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
        const QString b = addCustomer(s.conn(), QStringLiteral("2"));
        Documents::addConcession(s.conn(), 3, QDate::currentDate(), QStringLiteral("K12"),
                                 {{a, 5, QString()}, {b, 6, QString()}});
        FrmConcession& w = s.open();
        openThroughSearch(s, 3);
        s.boxes.answer(ui::MsgAnswer::Yes);
        s.key(Qt::Key_R, Qt::ControlModifier);
        // The question comes before the right.
        QCOMPARE(s.boxes.shown().first().text,
                 QStringLiteral("Do you want to remove this record?"));
        if (deleteRight) {
            QCOMPARE(s.boxes.shown().size(), 1);
            QCOMPARE(w.GetMode(), core::Mode::New);
            QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("1"));
            QCOMPARE(w.Grid->rowCount(), 1);
        } else {
            QCOMPARE(s.boxes.shown().size(), 2);
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to delete a posted record"));
            QCOMPARE(w.GetMode(), core::Mode::Opened);
        }
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionHeader")),
                 deleteRight ? 0 : 1);
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM ConcessionBody")),
                 deleteRight ? 0 : 2);
    }

    void areaOfAnotherBranchRefused() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::Memory,
                 [](rights::ScriptedRights& r) { r.branchCode = QStringLiteral("1"); });
        FrmConcession& w = s.open();
        s.type(QStringLiteral("m03"));
        s.modal.then(fixtures::cancel());
        s.enter();
        QCOMPARE(s.focusedControl(), w.TxtAreaCode);
        QVERIFY(w.TxtAreaName->Text().isEmpty());
    }

    void searchListsVouchersWithTotals() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        const QString a = addCustomer(s.conn(), QStringLiteral("1"));
        const QString b = addCustomer(s.conn(), QStringLiteral("2"));
        const QDate today = QDate::currentDate();
        Documents::addConcession(s.conn(), 4, today, QStringLiteral("K13"), {{a, 5, QString()}});
        Documents::addConcession(s.conn(), 2, today.addDays(-2), QStringLiteral("K12"),
                                 {{a, 10, QString()}, {b, 2.5, QString()}});
        Documents::addConcession(s.conn(), 3, today.addDays(-31), QStringLiteral("K12"),
                                 {{a, 1, QString()}});
        Documents::addConcession(s.conn(), 5, today, QStringLiteral("K12"), {}); // no lines
        FrmConcession& w = s.open();
        s.modal.then([&](QWidget* window) {
            auto* search = qobject_cast<dealdesk::SchConcessionVoucher*>(window);
            QVERIFY(search);
            QTRY_VERIFY(search->isLoaded());
            QCOMPARE(search->DtpFrom()->Value(), today.addDays(-30));
            ui::LineGrid* grid = search->Grid();
            QCOMPARE(grid->rowCount(), 2);
            grid->moveFirst();
            QCOMPARE(grid->cell(QStringLiteral("VoucherID")).toInt(), 2);
            QCOMPARE(grid->cell(QStringLiteral("TotalAmount")).toDouble(), 12.5);
            QCOMPARE(grid->cellText(QStringLiteral("AreaName")),
                     fixtures::MasterData::areaName(QStringLiteral("K12")));
            search->TxtAreaCode()->SetText(QStringLiteral("k13"));
            QCOMPARE(grid->rowCount(), 1);
            search->Select();
        });
        s.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.TxtVoucher->Text(), QStringLiteral("4"));
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K13"));
        QCOMPARE(w.TxtTotalAmount->Text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(TstConcession)
#include "tst_concession.moc"
