// The installment account search: its date range, filters on request, the
// card finder, and the one window that keeps its list between showings.

#include "core/search/SchInsCustomer.h"
#include "db/Connection.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QPushButton>
#include <QTest>

using namespace searchtest;
using fixtures::Documents;
using fixtures::glyphs;

namespace {

Documents::ProductLine line(const char* product, double price, double qty) {
    return {QString::fromLatin1(product), price, qty, QString(), QString()};
}

const QDate today = QDate::currentDate();

// Cards 1, 10 and 2 of K12, card 5 of M03, one account sold too long ago and
// one whose area is not in Areas.
void addAccounts(db::Connection& conn) {
    Documents::addAccount(conn, {QStringLiteral("K12"),
                                 QStringLiteral("10"),
                                 glyphs("\xC7\xCD\xE3\xCF"),
                                 today.addDays(-3),
                                 {line("101", 1000, 1), line("102", 200, 3)}});
    Documents::addAccount(
        conn, {QStringLiteral("K12"), QStringLiteral("2"), glyphs("\xDA\xE1\xED"), today, {}});
    Documents::addAccount(conn, {QStringLiteral("K12"),
                                 QStringLiteral("1"),
                                 glyphs("\xDA\xE1\xED aB"),
                                 today.addDays(-90),
                                 {line("103", 50, 2)}});
    Documents::addAccount(conn, {QStringLiteral("M03"),
                                 QStringLiteral("5"),
                                 glyphs("\xC7\xCD\xE3\xCF"),
                                 today.addDays(-1),
                                 {}});
    Documents::addAccount(
        conn, {QStringLiteral("K13"), QStringLiteral("7"), glyphs("x"), today.addDays(-91), {}});
    Documents::addAccount(conn,
                          {QStringLiteral("Z99"), QStringLiteral("8"), glyphs("x"), today, {}});
    conn.execute(QStringLiteral("UPDATE InsCustomerHeader SET FStaffID = 'FR1', "
                                "ReceivingCode = 'R02' WHERE InsCustomerID = 'K12 2'"));
}

QStringList cards(core::SchInsCustomer& w) {
    return column(w.Grid(), QStringLiteral("ID"));
}

} // namespace

class TestInsCustomerSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void cleanup() {
        // Each test starts from a window that was never shown.
        delete &core::SchInsCustomer::instance();
    }

    void firstShowing() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchInsCustomer::instance();
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(w.DtpFrom()->Value(), today.addDays(-90));
            QCOMPARE(w.DtpTo()->Value(), today);
            QCOMPARE(cards(w), (QStringList{QStringLiteral("1"), QStringLiteral("10"),
                                            QStringLiteral("2"), QStringLiteral("5")}));
            QCOMPARE(w.Grid()->currentRow(), 0);
            QVERIFY(onlyCurrentSelected(w.Grid()));
            QCOMPARE(column(w.Grid(), QStringLiteral("TotalItems")),
                     (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("0"),
                                  QStringLiteral("0")}));
            QCOMPARE(column(w.Grid(), QStringLiteral("Date")).at(2),
                     today.toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(column(w.Grid(), QStringLiteral("Frenchiser")).at(2), glyphs("\xE4\xE6\xD1"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("CusID")), QStringLiteral("K12 1"));
            QVERIFY(w.Grid()->isColumnHidden(w.Grid()->columnIndex(QStringLiteral("CusID"))));
            QCOMPARE(w.BtnFilter()->toolTip(), QStringLiteral("Shortcut Key is F12"));
            key(w.TxtAreaCode(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QStringLiteral("K12 1"));
    }

    void finder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("card");
        QTest::newRow("first card beginning with it") << "1"
                                                      << "1";
        QTest::newRow("longer") << "10"
                                << "10";
        QTest::newRow("none: the last row") << "9"
                                            << "5";
    }
    void finder() {
        QFETCH(QString, typed);
        QFETCH(QString, card);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchInsCustomer::instance();
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            type(w.TxtFilter(), QStringLiteral("2"));
            w.TxtFilter()->SetText(QString());
            QCOMPARE(w.Grid()->currentRow(), 0);
            type(w.TxtFilter(), typed);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), card);
            QVERIFY(onlyCurrentSelected(w.Grid()));
            key(w.TxtFilter(), Qt::Key_Down);
            QVERIFY(hasFocus(w.Grid()));
            QTest::keyClicks(w.Grid(), QStringLiteral("2")); // alone into the finder
            QCOMPARE(w.TxtFilter()->Text(), QStringLiteral("2"));
            QVERIFY(hasFocus(w.TxtFilter()));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("2"));
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QString());
    }

    // Filters act only on Filter or F12, each box for its own column.
    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("text"); // glyph codes
        QTest::addColumn<QStringList>("cardsAfter");
        QTest::newRow("area") << QStringLiteral("area") << QByteArray("m03")
                              << QStringList{QStringLiteral("5")};
        QTest::newRow("name contains") << QStringLiteral("name") << QByteArray("\xCD\xE3")
                                       << QStringList{QStringLiteral("10"), QStringLiteral("5")};
        QTest::newRow("name, glyph case kept") << "name" << QByteArray("ab") << QStringList{};
        QTest::newRow("name with percent") << "name" << QByteArray("%") << QStringList{};
        QTest::newRow("father's name") << QStringLiteral("fname") << QByteArray("\xC8\xC7")
                                       << QStringList{QStringLiteral("1"), QStringLiteral("10"),
                                                      QStringLiteral("2"), QStringLiteral("5")};
        QTest::newRow("franchiser") << QStringLiteral("frenchiser") << QByteArray("\xE6\xD1")
                                    << QStringList{QStringLiteral("2")};
        QTest::newRow("receiving") << QStringLiteral("receiving") << QByteArray("\xE6\xC7")
                                   << QStringList{QStringLiteral("2")};
        QTest::newRow("blanks are no filter")
            << QStringLiteral("name") << QByteArray("   ")
            << QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2"),
                           QStringLiteral("5")};
    }
    void filters() {
        QFETCH(QString, box);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, cardsAfter);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchInsCustomer::instance();
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            inkfield::TextBoxBase* target =
                box == QStringLiteral("area") ? static_cast<inkfield::TextBoxBase*>(w.TxtAreaCode())
                : box == QStringLiteral("name")       ? w.TxtName()
                : box == QStringLiteral("fname")      ? w.TxtFName()
                : box == QStringLiteral("frenchiser") ? w.TxtFrenchiser()
                                                      : w.TxtReceiving();
            target->SetText(QString::fromLatin1(text));
            QCOMPARE(cards(w).size(), 4); // typing alone changes nothing
            key(target, Qt::Key_F12);
            QCOMPARE(cards(w), cardsAfter);
            target->SetText(QString());
            QTest::mouseClick(w.BtnFilter(), Qt::LeftButton);
            QCOMPARE(cards(w).size(), 4);
            key(w.TxtFilter(), Qt::Key_Escape);
        });
    }

    void dateRange() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchInsCustomer::instance();
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            w.DtpFrom()->setValue(today.addDays(-91));
            QCOMPARE(cards(w).size(), 4); // a date alone does not reload
            key(w.TxtFilter(), Qt::Key_F12);
            QCOMPARE(cards(w),
                     (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2"),
                                  QStringLiteral("5"), QStringLiteral("7")}));
            w.DtpFrom()->setValue(today.addDays(1));
            key(w.TxtFilter(), Qt::Key_F12);
            QCOMPARE(w.Grid()->rowCount(), 0); // start after the end: empty, no message
            key(w.TxtFilter(), Qt::Key_Return);
            QVERIFY(w.isVisible()); // Enter on an empty list does nothing
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QString());
    }

    // Hidden, not unloaded: any asking window sees the same filters, list
    // and current row; only the close image starts afresh.
    void keptBetweenShowings() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addAccounts(env.conn());
        auto& s = core::SchInsCustomer::instance();
        auto first = std::make_unique<QWidget>();
        first->show();
        run<core::SchInsCustomer>(s, first.get(), [&](core::SchInsCustomer& w) {
            w.TxtName()->SetText(glyphs("\xCD\xE3"));
            key(w.TxtName(), Qt::Key_F12);
            type(w.TxtFilter(), QStringLiteral("5"));
            key(w.TxtFilter(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QStringLiteral("M03 5"));
        first.reset(); // the first customer window closes
        Documents::addAccount(
            env.conn(),
            {QStringLiteral("K12"), QStringLiteral("3"), glyphs("\xCD\xE3"), today, {}});
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(w.ParaOutInsCustomerID, QStringLiteral("M03 5"));
            QCOMPARE(w.TxtName()->Text(), glyphs("\xCD\xE3"));
            QCOMPARE(cards(w),
                     (QStringList{QStringLiteral("10"), QStringLiteral("5")})); // not reloaded
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("5"));
            key(w.TxtFilter(), Qt::Key_F12);
            QCOMPARE(cards(w),
                     (QStringList{QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("5")}));
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QString());
        QVERIFY(s.isLoaded()); // Esc hid it too
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(cards(w),
                     (QStringList{QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("5")}));
            QTest::mouseClick(w.ImgExit(), Qt::LeftButton);
        });
        QVERIFY(!s.isLoaded());
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(w.TxtName()->Text(), QString());
            QCOMPARE(w.TxtFilter()->Text(), QString());
            QCOMPARE(w.DtpFrom()->Value(), today.addDays(-90));
            QCOMPARE(cards(w),
                     (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("5")}));
            QCOMPARE(w.Grid()->currentRow(), 0);
            QTest::mouseDClick(w.Grid()->viewport(), Qt::LeftButton, {},
                               w.Grid()->visualRect(w.Grid()->model()->index(1, 0)).center());
        });
        QCOMPARE(s.ParaOutInsCustomerID, QStringLiteral("K12 10"));
    }
};

QTEST_MAIN(TestInsCustomerSearch)
#include "tst_schinscustomer.moc"
