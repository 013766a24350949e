// The customer card search, the partnership profit search and the
// print-copies choice.

#include "core/search/SchCustomer.h"
#include "core/search/SchPartnershipProfit.h"
#include "core/search/SchPrint.h"
#include "db/Connection.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace searchtest;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

Documents::ProductLine line(const char* product, double price, double qty) {
    return {QString::fromLatin1(product), price, qty, QString(), QString()};
}

// Accounts: K12 1 and K12 2 (lines of products 101 and 102), M03 1.
void addAccounts(db::Connection& conn) {
    const QDate sold(2024, 3, 5);
    Documents::addAccount(conn, {QStringLiteral("K12"),
                                 QStringLiteral("1"),
                                 glyphs("\xC7\xCD\xE3\xCF"),
                                 sold,
                                 {line("101", 1000, 1)}});
    Documents::addAccount(conn, {QStringLiteral("K12"),
                                 QStringLiteral("2"),
                                 glyphs("\xDA\xE1\xED"),
                                 sold,
                                 {line("102", 300, 2)}});
    Documents::addAccount(conn, {QStringLiteral("M03"),
                                 QStringLiteral("1"),
                                 glyphs("\xC7\xCD\xE3\xCF %_"),
                                 sold,
                                 {line("103", 50, 1)}});
    conn.execute(QStringLiteral("UPDATE InsCustomerHeader SET FName = ? WHERE InsCustomerID = ?"),
                 {glyphs("\xE4\xE6\xD1"), QStringLiteral("M03 1")});
}

void addProfitVoucher(db::Connection& conn, int id, const QString& area, const QDate& month,
                      double income, double less, double expense) {
    conn.execute(QStringLiteral("INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, "
                                "[Month]) VALUES (?, ?, ?)"),
                 {id, area, month});
    // Two lines, so that the profit is a sum over lines.
    conn.execute(QStringLiteral("INSERT INTO PartnershipProfitBody (VoucherID, Income, Less, "
                                "Expense) VALUES (?, ?, ?, ?), (?, ?, 0, 0)"),
                 {id, income, less, expense, id, income});
}

QString balanceOf(db::Connection& conn, const QString& account) {
    const QVariant b = conn.scalar(QStringLiteral("SELECT FunCurrentBalance(?)"), {account});
    const QVariant p = conn.scalar(QStringLiteral("SELECT FunGetProduct(?)"), {account});
    return (b.isNull() ? QString() : b.toString()) + u' ' + (p.isNull() ? QString() : p.toString());
}

} // namespace

class TestAccountSearches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void customerListOfAreaOrEvery_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QStringList>("accounts");
        QTest::newRow("every area") << QStringLiteral("")
                                    << QStringList{QStringLiteral("K12 1"), QStringLiteral("K12 2"),
                                                   QStringLiteral("M03 1")};
        QTest::newRow("one area") << QStringLiteral("K12")
                                  << QStringList{QStringLiteral("K12 1"), QStringLiteral("K12 2")};
        QTest::newRow("area code of any case, blanks around")
            << QStringLiteral(" m03 ") << QStringList{QStringLiteral("M03 1")};
    }
    void customerListOfAreaOrEvery() {
        QFETCH(QString, area);
        QFETCH(QStringList, accounts);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchCustomer::instance();
        s.ParaInAreaCode = area;
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            QStringList ids;
            for (int r = 0; r < w.Grid()->rowCount(); ++r)
                ids << w.Grid()->model()->index(r, 0).data().toString() + u' ' +
                           w.Grid()->model()->index(r, 1).data().toString();
            ids.sort();
            QCOMPARE(ids, accounts);
            QCOMPARE(w.LblBalance()->text(), QString()); // empty after loading
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    // The code box finds an exact card number only.
    void customerExactCardFind() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        for (int i = 3; i <= 12; ++i)
            Documents::addAccount(env.conn(), {QStringLiteral("K12"),
                                               QString::number(i),
                                               QStringLiteral("n"),
                                               QDate(2024, 3, 5),
                                               {}});
        auto& s = core::SchCustomer::instance();
        s.ParaInAreaCode = QStringLiteral("K12");
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            type(w.TxtID(), QStringLiteral("1"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("1"));
            type(w.TxtID(), QStringLiteral("1")); // QStringLiteral("11"): not QStringLiteral("1"),
                                                  // not QStringLiteral("12")
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("11"));
            key(w.TxtID(), Qt::Key_Backspace);
            type(w.TxtID(), QStringLiteral("3"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")),
                     QStringLiteral("12")); // QStringLiteral("13"): none, the last row
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutCID, QStringLiteral("12"));
        QCOMPARE(s.ParaOutAreaCode, QStringLiteral("K12"));
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            QCOMPARE(w.ParaOutCID, QString());
            QCOMPARE(w.ParaOutAreaCode, QString());
            key(w.TxtID(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutCID, QString());
    }

    void customerBalanceFollowsTheRow() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchCustomer::instance();
        s.ParaInAreaCode = QStringLiteral("K12");
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            type(w.TxtID(), QStringLiteral("2"));
            QCOMPARE(w.LblBalance()->text(), balanceOf(env.conn(), QStringLiteral("K12 2")));
            QVERIFY(w.LblBalance()->text().startsWith(QStringLiteral("600 ")));
            key(w.TxtID(), Qt::Key_Down);
            key(w.Grid(), Qt::Key_Up);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("1"));
            QCOMPARE(w.LblBalance()->text(), balanceOf(env.conn(), QStringLiteral("K12 1")));
            key(w.Grid(), Qt::Key_Escape);
        });
    }

    // A reload raises no row change of its own: the label still follows the
    // account now current, its amount as the lists show it.
    void customerBalanceAfterReload() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        const QString noisy = Documents::addAccount(env.conn(), {QStringLiteral("K12"),
                                                                 QStringLiteral("3"),
                                                                 glyphs("\xD3\xE1\xED\xE3"),
                                                                 QDate(2024, 3, 5),
                                                                 {line("101", 1234.56, 1)}});
        Documents::addRecovery(env.conn(), 1, QDate(2024, 4, 5), QStringLiteral("K12"),
                               QStringLiteral("W01"), {{noisy, 1, 1000.1}});
        const QString products =
            env.conn().scalar(QStringLiteral("SELECT FunGetProduct(?)"), {noisy}).toString();
        auto& s = core::SchCustomer::instance();
        s.ParaInAreaCode = QStringLiteral("K12");
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            type(w.TxtID(), QStringLiteral("2"));
            QVERIFY(w.LblBalance()->text().startsWith(QStringLiteral("600 ")));
            w.TxtName()->SetText(glyphs("\xD3\xE1")); // only K12 3 left
            QCOMPARE(w.Grid()->rowCount(), 1);
            QCOMPARE(w.LblBalance()->text(), QStringLiteral("234.46 ") + products);
            w.TxtName()->SetText(QStringLiteral("nobody")); // an empty list
            QCOMPARE(w.LblBalance()->text(), QString());
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    // Name and father's name conditions: exact glyphs, "%" and "_" only
    // themselves; the father's name takes effect at the next trigger.
    void customerNameConditions() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchCustomer::instance();
        s.ParaInAreaCode = QString();
        run<core::SchCustomer>(s, env.owner.get(), [&](core::SchCustomer& w) {
            w.TxtName()->SetText(glyphs("\xCD\xE3"));
            QCOMPARE(w.Grid()->rowCount(), 2);
            w.TxtName()->SetText(QStringLiteral("%_"));
            QCOMPARE(column(w.Grid(), QStringLiteral("AreaCode")),
                     (QStringList{QStringLiteral("M03")}));
            w.TxtName()->SetText(QStringLiteral("_"));
            QCOMPARE(w.Grid()->rowCount(), 1);
            w.TxtName()->SetText(QString());
            QCOMPARE(w.Grid()->rowCount(), 3);
            w.TxtFName()->SetText(glyphs("\xE4\xE6"));
            QCOMPARE(w.Grid()->rowCount(), 3); // not yet
            key(w.TxtID(), Qt::Key_F12);
            QCOMPARE(column(w.Grid(), QStringLiteral("AreaCode")),
                     (QStringList{QStringLiteral("M03")}));
            w.TxtFName()->SetText(QString());
            QTest::mouseClick(w.TxtFName()->T(), Qt::LeftButton); // a click applies it
            QCOMPARE(w.Grid()->rowCount(), 3);
            key(w.TxtID(), Qt::Key_Return);
        });
        QVERIFY(!s.ParaOutCID.isEmpty());
    }

    void profitMonthsWholeFromFirstToLast() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addProfitVoucher(env.conn(), 7, QStringLiteral("K12"), QDate(2024, 3, 1), 1000, 100, 50);
        addProfitVoucher(env.conn(), 3, QStringLiteral("M03"), QDate(2024, 5, 31), 500, 0, 0);
        addProfitVoucher(env.conn(), 5, QStringLiteral("K12"), QDate(2024, 3, 1), 10, 0, 0);
        addProfitVoucher(env.conn(), 9, QStringLiteral("K12"), QDate(2024, 2, 29), 1, 0, 0);
        addProfitVoucher(env.conn(), 11, QStringLiteral("K12"), QDate(2024, 6, 1), 1, 0, 0);
        env.conn().execute(
            QStringLiteral("INSERT INTO PartnershipProfitHeader (VoucherID, AreaCode, [Month]) "
                           "VALUES (12, 'K12', ?)"),
            {QDate(2024, 4, 1)}); // no lines: not listed
        auto& s = core::SchPartnershipProfit::instance();
        run<core::SchPartnershipProfit>(s, env.owner.get(), [&](core::SchPartnershipProfit& w) {
            QCOMPARE(w.DtpFrom()->Value(),
                     QDate::currentDate().addDays(1 - QDate::currentDate().day()));
            QCOMPARE(w.DtpFrom()->CustomFormat(), QStringLiteral("MMM-yyyy"));
            w.DtpFrom()->setValue(QDate(2024, 3, 17));
            w.DtpTo()->setValue(QDate(2024, 5, 2));
            QCOMPARE(w.DtpFrom()->Value(), QDate(2024, 3, 1));
            QCOMPARE(w.DtpTo()->Value(), QDate(2024, 5, 31));
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")),
                     (QStringList{QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("3")}));
            QCOMPARE(column(w.Grid(), QStringLiteral("Profit")),
                     (QStringList{QStringLiteral("20"), QStringLiteral("1850"),
                                  QStringLiteral("1000")}));
            QCOMPARE(column(w.Grid(), QStringLiteral("Month")),
                     (QStringList{QStringLiteral("Mar-2024"), QStringLiteral("Mar-2024"),
                                  QStringLiteral("May-2024")}));
            type(w.TxtAreaCode(), QStringLiteral("m03"));
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), (QStringList{QStringLiteral("3")}));
            key(w.TxtAreaCode(), Qt::Key_Backspace);
            key(w.TxtAreaCode(), Qt::Key_Backspace);
            key(w.TxtAreaCode(), Qt::Key_Backspace);
            QCOMPARE(w.Grid()->rowCount(), 3);
            key(w.TxtAreaCode(), Qt::Key_Down);
            QTest::keyClicks(w.Grid(), QStringLiteral("7")); // into TxtFilter: equals the number
            QCOMPARE(w.TxtFilter()->Text(), QStringLiteral("7"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("7"));
            key(w.TxtFilter(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutVoucherID, 7);
        run<core::SchPartnershipProfit>(s, env.owner.get(), [&](core::SchPartnershipProfit& w) {
            QCOMPARE(w.ParaOutVoucherID, 0);
            QTest::mouseClick(w.ImgMin(), Qt::LeftButton); // no action here
            QVERIFY(!w.isMinimized());
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutVoucherID, 0);
    }

    void printEscReturnsEmpty() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchPrint::instance();
        s.Option2()->setVisible(false);
        s.Option3()->setVisible(false);
        QCOMPARE(s.ParaOutPrint, QStringLiteral("1")); // touching the buttons loaded it
        s.Option4_Click();
        run<core::SchPrint>(s, env.owner.get(), [&](core::SchPrint& w) {
            QVERIFY(w.Option4()->isChecked());
            QCOMPARE(w.ParaOutPrint, QStringLiteral("B"));
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(s.ParaOutPrint, QString());
    }

    void printEnterKeepsThePreset_data() {
        QTest::addColumn<QString>("preset"); // "1" or "B"
        QTest::addColumn<int>("click");      // option clicked after showing, 0 none
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Enter at once, preset 1") << "1" << 0 << "1";
        QTest::newRow("Enter at once, preset all") << "B" << 0 << "B";
        QTest::newRow("a click on Copy Three") << "B" << 3 << "3";
        QTest::newRow("a click on Copy Two") << "1" << 2 << "2";
    }
    void printEnterKeepsThePreset() {
        QFETCH(QString, preset);
        QFETCH(int, click);
        QFETCH(QString, chosen);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchPrint::instance();
        s.Option1()->setVisible(true);
        if (preset == QStringLiteral("B"))
            s.Option4_Click();
        else
            s.Option1_Click();
        run<core::SchPrint>(s, env.owner.get(), [&](core::SchPrint& w) {
            QRadioButton* options[] = {w.Option1(), w.Option2(), w.Option3(), w.Option4()};
            if (click)
                QTest::mouseClick(options[click - 1], Qt::LeftButton, {},
                                  QPoint(8, options[click - 1]->height() / 2));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(s.ParaOutPrint, chosen);
        QVERIFY(!s.isLoaded());
    }

    void printPresetWithoutLoading() {
        auto& s = core::SchPrint::instance();
        QVERIFY(!s.isLoaded());
        s.Option3_Click();
        QVERIFY(!s.isLoaded());
        QCOMPARE(s.ParaOutPrint, QStringLiteral("3"));
    }
};

QTEST_MAIN(TestAccountSearches)
#include "tst_schaccounts.moc"
