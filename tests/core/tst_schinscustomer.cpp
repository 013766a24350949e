// The installment account search: its date range, filters on request, the
// card finder, and the one window that keeps its list between showings.

#include "Connection.h"
#include "CornerImage.h"
#include "DatePicker.h"
#include "Documents.h"
#include "MasterData.h"
#include "SchInsCustomer.h"
#include "ScriptedMessageBoxes.h"
#include "SearchTestKit.h"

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
    Documents::addAccount(conn, {"K12",
                                 "10",
                                 glyphs("\xC7\xCD\xE3\xCF"),
                                 today.addDays(-3),
                                 {line("101", 1000, 1), line("102", 200, 3)}});
    Documents::addAccount(conn, {"K12", "2", glyphs("\xDA\xE1\xED"), today, {}});
    Documents::addAccount(
        conn, {"K12", "1", glyphs("\xDA\xE1\xED aB"), today.addDays(-90), {line("103", 50, 2)}});
    Documents::addAccount(conn, {"M03", "5", glyphs("\xC7\xCD\xE3\xCF"), today.addDays(-1), {}});
    Documents::addAccount(conn, {"K13", "7", glyphs("x"), today.addDays(-91), {}});
    Documents::addAccount(conn, {"Z99", "8", glyphs("x"), today, {}});
    conn.execute(QStringLiteral("UPDATE InsCustomerHeader SET FStaffID = 'FR1', "
                                "ReceivingCode = 'R02' WHERE InsCustomerID = 'K12 2'"));
}

QStringList cards(core::SchInsCustomer& w) {
    return column(w.Grid(), "ID");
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
            QCOMPARE(cards(w), (QStringList{"1", "10", "2", "5"}));
            QCOMPARE(w.Grid()->currentRow(), 0);
            QVERIFY(onlyCurrentSelected(w.Grid()));
            QCOMPARE(column(w.Grid(), "TotalItems"), (QStringList{"2", "4", "0", "0"}));
            QCOMPARE(column(w.Grid(), "Date").at(2), today.toString("dd/MM/yyyy"));
            QCOMPARE(column(w.Grid(), "Frenchiser").at(2), glyphs("\xE4\xE6\xD1"));
            QCOMPARE(w.Grid()->cellText("CusID"), QStringLiteral("K12 1"));
            QVERIFY(w.Grid()->isColumnHidden(w.Grid()->columnIndex("CusID")));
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
            type(w.TxtFilter(), "2");
            w.TxtFilter()->SetText(QString());
            QCOMPARE(w.Grid()->currentRow(), 0);
            type(w.TxtFilter(), typed);
            QCOMPARE(w.Grid()->cellText("ID"), card);
            QVERIFY(onlyCurrentSelected(w.Grid()));
            key(w.TxtFilter(), Qt::Key_Down);
            QVERIFY(hasFocus(w.Grid()));
            QTest::keyClicks(w.Grid(), "2"); // alone into the finder
            QCOMPARE(w.TxtFilter()->Text(), QStringLiteral("2"));
            QVERIFY(hasFocus(w.TxtFilter()));
            QCOMPARE(w.Grid()->cellText("ID"), QStringLiteral("2"));
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QString());
    }

    // Filters act only on Filter or F12, each box for its own column.
    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("text"); // glyph codes
        QTest::addColumn<QStringList>("cardsAfter");
        QTest::newRow("area") << "area" << QByteArray("m03") << QStringList{"5"};
        QTest::newRow("name contains")
            << "name" << QByteArray("\xCD\xE3") << QStringList{"10", "5"};
        QTest::newRow("name, glyph case kept") << "name" << QByteArray("ab") << QStringList{};
        QTest::newRow("name with percent") << "name" << QByteArray("%") << QStringList{};
        QTest::newRow("father's name")
            << "fname" << QByteArray("\xC8\xC7") << QStringList{"1", "10", "2", "5"};
        QTest::newRow("franchiser") << "frenchiser" << QByteArray("\xE6\xD1") << QStringList{"2"};
        QTest::newRow("receiving") << "receiving" << QByteArray("\xE6\xC7") << QStringList{"2"};
        QTest::newRow("blanks are no filter")
            << "name" << QByteArray("   ") << QStringList{"1", "10", "2", "5"};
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
                box == "area"         ? static_cast<inkfield::TextBoxBase*>(w.TxtAreaCode())
                : box == "name"       ? w.TxtName()
                : box == "fname"      ? w.TxtFName()
                : box == "frenchiser" ? w.TxtFrenchiser()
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
            QCOMPARE(cards(w), (QStringList{"1", "10", "2", "5", "7"}));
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
            type(w.TxtFilter(), "5");
            key(w.TxtFilter(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QStringLiteral("M03 5"));
        first.reset(); // the first customer window closes
        Documents::addAccount(env.conn(), {"K12", "3", glyphs("\xCD\xE3"), today, {}});
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(w.ParaOutInsCustomerID, QStringLiteral("M03 5"));
            QCOMPARE(w.TxtName()->Text(), glyphs("\xCD\xE3"));
            QCOMPARE(cards(w), (QStringList{"10", "5"})); // not reloaded
            QCOMPARE(w.Grid()->cellText("ID"), QStringLiteral("5"));
            key(w.TxtFilter(), Qt::Key_F12);
            QCOMPARE(cards(w), (QStringList{"10", "3", "5"}));
            key(w.TxtFilter(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutInsCustomerID, QString());
        QVERIFY(s.isLoaded()); // Esc hid it too
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(cards(w), (QStringList{"10", "3", "5"}));
            QTest::mouseClick(w.ImgExit(), Qt::LeftButton);
        });
        QVERIFY(!s.isLoaded());
        run<core::SchInsCustomer>(s, env.owner.get(), [&](core::SchInsCustomer& w) {
            QCOMPARE(w.TxtName()->Text(), QString());
            QCOMPARE(w.TxtFilter()->Text(), QString());
            QCOMPARE(w.DtpFrom()->Value(), today.addDays(-90));
            QCOMPARE(cards(w), (QStringList{"1", "10", "2", "3", "5"}));
            QCOMPARE(w.Grid()->currentRow(), 0);
            QTest::mouseDClick(w.Grid()->viewport(), Qt::LeftButton, {},
                               w.Grid()->visualRect(w.Grid()->model()->index(1, 0)).center());
        });
        QCOMPARE(s.ParaOutInsCustomerID, QStringLiteral("K12 10"));
    }
};

QTEST_MAIN(TestInsCustomerSearch)
#include "tst_schinscustomer.moc"
