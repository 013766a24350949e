// The generic list searches driven as a user drives them: keys into the code
// and name boxes and the grid, Enter, Esc, the buttons and the close image.

#include "core/search/SchAccounts.h"
#include "core/search/SchArea.h"
#include "core/search/SchBranch.h"
#include "core/search/SchCustomer.h"
#include "core/search/SchPartnershipProfit.h"
#include "core/search/SchParts.h"
#include "core/search/SchParty.h"
#include "core/search/SchProduct.h"
#include "core/search/SchSector.h"
#include "core/search/SchStaff.h"
#include "tests/core/SearchTestKit.h"
#include "tests/fixtures/MasterData.h"
#include "ui/CornerImage.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace searchtest;
using namespace Qt::StringLiterals;
using fixtures::glyphs;

namespace {

// Two more areas of branch 1 whose codes begin with digits.
void addDigitAreas(db::Connection& conn) {
    conn.execute(QStringLiteral("INSERT INTO Areas (AreaCode, AreaName, BranchCode) VALUES "
                                "('1A', ?, 1), ('21', ?, 1)"),
                 {glyphs("\xC7\xC8"), glyphs("\xC8\xC7")});
}

core::SearchWindow& searchNamed(const QString& name) {
    if (name == u"SchArea")
        return core::SchArea::instance();
    if (name == u"SchBranch")
        return core::SchBranch::instance();
    if (name == u"SchCustomer")
        return core::SchCustomer::instance();
    if (name == u"SchProduct")
        return core::SchProduct::instance();
    if (name == u"SchStaff")
        return core::SchStaff::instance();
    if (name == u"SchPartnershipProfit")
        return core::SchPartnershipProfit::instance();
    if (name == u"SchParts")
        return core::SchParts::instance();
    if (name == u"SchParty")
        return core::SchParty::instance();
    if (name == u"SchAccounts")
        return core::SchAccounts::instance();
    return core::SchSector::instance();
}

} // namespace

class TestSearchLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void areaListByBranch_data() {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("all branches")
            << QStringLiteral("0")
            << QStringList{QStringLiteral("1A"),  QStringLiteral("21"),  QStringLiteral("K12"),
                           QStringLiteral("K13"), QStringLiteral("M03"), QStringLiteral("M04")};
        QTest::newRow("branch 1") << QStringLiteral("1")
                                  << QStringList{QStringLiteral("1A"), QStringLiteral("21"),
                                                 QStringLiteral("K12"), QStringLiteral("K13")};
        QTest::newRow("branch 2, blanks around")
            << QStringLiteral(" 2 ") << QStringList{QStringLiteral("M03"), QStringLiteral("M04")};
        QTest::newRow("no such branch") << "9" << QStringList{};
    }
    void areaListByBranch() {
        QFETCH(QString, branch);
        QFETCH(QStringList, codes);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addDigitAreas(env.conn());
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = branch;
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), codes);
            if (!codes.isEmpty()) {
                QCOMPARE(w.Grid()->currentRow(), 0);
                QVERIFY(onlyCurrentSelected(w.Grid()));
                QCOMPARE(w.Grid()->columns().at(1).urdu, true);
            }
            QVERIFY(hasFocus(w.TxtID()));
            key(w.TxtID(), Qt::Key_Escape);
        });
        QVERIFY(!s.isVisible());
        QCOMPARE(s.ParaOutAID, QString());
    }

    // Each step types into the code box (or deletes from it); the row it
    // lands on is the current and only selected row.
    void areaQuickFind_data() {
        QTest::addColumn<QStringList>("steps"); // text to type, "<" for Backspace
        QTest::addColumn<QStringList>("current");
        QTest::newRow("a digit finds the first code beginning with it")
            << QStringList{QStringLiteral("2")} << QStringList{QStringLiteral("21")};
        QTest::newRow("codes regardless of case")
            << QStringList{QStringLiteral("k"), QStringLiteral("1"), QStringLiteral("3")}
            << QStringList{QStringLiteral("K12"), QStringLiteral("K12"), QStringLiteral("K13")};
        QTest::newRow("no code begins with it: the last row")
            << QStringList{QStringLiteral("X")} << QStringList{QStringLiteral("M04")};
        QTest::newRow("deleting the text: the first row")
            << QStringList{QStringLiteral("M"), QStringLiteral("<")}
            << QStringList{QStringLiteral("M03"), QStringLiteral("1A")};
        QTest::newRow("a blank alone counts as empty")
            << QStringList{QStringLiteral("M"), QStringLiteral(" ")}
            << QStringList{QStringLiteral("M03"), QStringLiteral("M04")};
    }
    void areaQuickFind() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, current);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addDigitAreas(env.conn());
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("0");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            for (int i = 0; i < steps.size(); ++i) {
                if (steps[i] == QStringLiteral("<"))
                    key(w.TxtID(), Qt::Key_Backspace);
                else
                    type(w.TxtID(), steps[i]);
                QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), current[i]);
                QVERIFY(onlyCurrentSelected(w.Grid()));
            }
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutAID, current.last());
    }

    void areaNameFindBeginsWithExactGlyphs() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("0");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            // M03's name begins with this glyph; glyph codes are never folded.
            const QString m03 = fixtures::MasterData::areaName(QStringLiteral("M03"));
            w.TxtName()->SetText(m03.left(2));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("M03"));
            w.TxtName()->SetText(m03.mid(1, 2)); // inside, not at the start
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("M04"));
            key(w.TxtName(), Qt::Key_Down);
            QVERIFY(hasFocus(w.Grid()));
            key(w.Grid(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutAID, QStringLiteral("M04"));
    }

    void typingInTheGrid_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box"); // the code box afterwards
        QTest::addColumn<QString>("current");
        QTest::newRow("a letter") << "m"
                                  << "m"
                                  << "M03";
        QTest::newRow("a digit") << "2"
                                 << "2"
                                 << "21";
        QTest::newRow("a blank does nothing") << " "
                                              << "K"
                                              << "K12";
        QTest::newRow("punctuation does nothing") << "-"
                                                  << "K"
                                                  << "K12";
    }
    void typingInTheGrid() {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, current);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        addDigitAreas(env.conn());
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("0");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            type(w.TxtID(), QStringLiteral("K"));
            key(w.TxtID(), Qt::Key_Down);
            QVERIFY(hasFocus(w.Grid()));
            QTest::keyClicks(w.Grid(), typed);
            QCOMPARE(w.TxtID()->Text(), box);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), current);
            QCOMPARE(hasFocus(w.TxtID()), box != QStringLiteral("K"));
            QVERIFY(onlyCurrentSelected(w.Grid()));
            // The next letter goes after the first, not over it.
            if (box != QStringLiteral("K")) {
                type(w.TxtID(), QStringLiteral("0"));
                QCOMPARE(w.TxtID()->Text(), box + QStringLiteral("0"));
            }
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    // Select by the button, Enter and a double click; Close by the button
    // and Esc; the close image leaves what the load set.
    void selectAndClose_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter") << "enter"
                               << "K13";
        QTest::newRow("Select button") << "select"
                                       << "K13";
        QTest::newRow("double click") << "double"
                                      << "K13";
        QTest::newRow("Esc") << "esc"
                             << "";
        QTest::newRow("Close button") << "close"
                                      << "";
        QTest::newRow("close image") << "image"
                                     << "";
    }
    void selectAndClose() {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("1");
        s.ParaOutAID = QStringLiteral("stale");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            QCOMPARE(w.ParaOutAID, QString()); // the load reset it
            type(w.TxtID(), QStringLiteral("K13"));
            if (how == QStringLiteral("enter"))
                key(w.TxtID(), Qt::Key_Return);
            else if (how == QStringLiteral("select"))
                QTest::mouseClick(w.BtnSelect(), Qt::LeftButton);
            else if (how == QStringLiteral("double")) {
                const QRect cell = w.Grid()->visualRect(w.Grid()->model()->index(1, 0));
                QTest::mouseDClick(w.Grid()->viewport(), Qt::LeftButton, {}, cell.center());
            } else if (how == QStringLiteral("esc"))
                key(w.TxtID(), Qt::Key_Escape);
            else if (how == QStringLiteral("close"))
                QTest::mouseClick(w.BtnClose(), Qt::LeftButton);
            else
                QTest::mouseClick(w.ImgExit(), Qt::LeftButton);
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(s.ParaOutAID, expected);
        QVERIFY(!s.isLoaded());
        QCOMPARE(s.rowCount(), 0); // the list went with the unloading
    }

    // Two asking windows share the one area search: while it is shown for
    // the first, the second can neither take it over nor receive its choice.
    void aShownSearchStaysWithItsWindow() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        QWidget second;
        second.resize(400, 300);
        second.show();
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("1");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            type(w.TxtID(), QStringLiteral("K13"));
            QVERIFY(!s.showModal(&second));
            QVERIFY(w.isVisible());
            QCOMPARE(w.parentWidget(), env.owner.get());
            QCOMPARE(w.ParaOutAID, QString()); // nothing handed to the second window
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("K13"));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutAID, QStringLiteral("K13"));
    }

    // What each search shows the user: its own heading, a caption over every
    // filter box, whole column captions, Urdu columns in the display font.
    void windowTextCaptionsAndFonts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("urduColumns");
        const QStringList codeName{QStringLiteral("TxtID"), QStringLiteral("TxtName")};
        const QStringList name{QStringLiteral("Name")};
        QTest::newRow("area") << "SchArea"
                              << "Area Search" << codeName << name;
        QTest::newRow("branch") << "SchBranch"
                                << "Branch Search" << codeName << name;
        QTest::newRow("customer") << "SchCustomer"
                                  << "Customer Search" << (codeName + QStringList{u"TxtFName"_s})
                                  << QStringList{u"Name"_s, u"FName"_s, u"Address"_s};
        QTest::newRow("product") << "SchProduct"
                                 << "Product Search" << codeName << name;
        QTest::newRow("staff") << "SchStaff"
                               << "Staff Search" << codeName
                               << QStringList{u"Name"_s, u"Address"_s, u"Designation"_s,
                                              u"Branch"_s};
        QTest::newRow("partnership profit")
            << "SchPartnershipProfit"
            << "Partnership Profit Search"
            << QStringList{u"DtpFrom"_s, u"DtpTo"_s, u"TxtAreaCode"_s, u"TxtFilter"_s}
            << QStringList{u"AreaName"_s};
        QTest::newRow("parts") << "SchParts"
                               << "Parts Search" << codeName << name;
        QTest::newRow("party") << "SchParty"
                               << "Party Search" << codeName << name;
        QTest::newRow("accounts") << "SchAccounts"
                                  << "Account Search" << codeName << name;
        QTest::newRow("sector") << "SchSector"
                                << "Search" << codeName << name;
    }
    void windowTextCaptionsAndFonts() {
        QFETCH(QString, search);
        QFETCH(QString, title);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, urduColumns);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        ui::ScriptedMessageBoxes messages;
        core::SchArea::instance().ParaInBranchCode = QStringLiteral("0");
        core::SchBranch::instance().ParaInBranchCode = QStringLiteral("0");
        auto& s = searchNamed(search);
        run<core::SearchWindow>(s, env.owner.get(), [&](core::SearchWindow& w) {
            QCOMPARE(w.windowTitle(), title);
            QCOMPARE(w.LblTitle()->text(), title);
            QVERIFY(w.LblTitle()->isVisible());
            for (const QString& boxName : boxes) {
                const auto* box = w.findChild<QWidget*>(boxName);
                QVERIFY2(box, qPrintable(boxName));
                const QLabel* caption = w.captionOf(box);
                QVERIFY2(caption && !caption->text().isEmpty(), qPrintable(boxName));
                QVERIFY(caption->geometry().bottom() < box->y());
                QVERIFY(!caption->geometry().intersects(w.LblTitle()->geometry()));
            }
            const QHeaderView* header = w.Grid()->horizontalHeader();
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c))
                    QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                             qPrintable(w.Grid()->columns().at(c).caption));
            for (const QString& key : urduColumns)
                QVERIFY2(w.Grid()->columns().at(w.Grid()->columnIndex(key)).urdu, qPrintable(key));
            key(w.Grid(), Qt::Key_Escape);
        });
        QVERIFY(messages.shown().isEmpty());
    }

    void emptyListSelectsNothing() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        ui::ScriptedMessageBoxes boxes;
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("9");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            key(w.TxtID(), Qt::Key_Return);
            QTest::mouseClick(w.BtnSelect(), Qt::LeftButton);
            QTest::mouseDClick(w.Grid()->viewport(), Qt::LeftButton);
            QVERIFY(w.isVisible());
            type(w.TxtID(), QStringLiteral("K")); // a find on nothing is no failure
            key(w.TxtID(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutAID, QString());
        QVERIFY(boxes.shown().isEmpty());
    }

    // A branch code that is not a number never widens the list: the load
    // fails, is reported, and the window stays with an empty list.
    void failingLoadLeavesAnEmptyList() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        auto& s = core::SchArea::instance();
        s.ParaInBranchCode = QStringLiteral("1 OR 1=1");
        run<core::SchArea>(s, env.owner.get(), [&](core::SchArea& w) {
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
            QCOMPARE(w.rowCount(), 0);
            key(w.TxtID(), Qt::Key_Return);
            QVERIFY(w.isVisible());
            key(w.TxtID(), Qt::Key_Escape);
        });
        QCOMPARE(s.ParaOutAID, QString());
    }

    void branchList() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchBranch::instance();
        s.ParaInBranchCode = QStringLiteral("0");
        run<core::SchBranch>(s, env.owner.get(), [&](core::SchBranch& w) {
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")),
                     (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
            type(w.TxtID(), QStringLiteral("2")); // equals the number
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("2"));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutBranchCode, QStringLiteral("2"));
        s.ParaInBranchCode = QStringLiteral("1");
        run<core::SchBranch>(s, env.owner.get(), [&](core::SchBranch& w) {
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), (QStringList{QStringLiteral("1")}));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutBranchCode, QStringLiteral("1"));
    }

    // A text that is not a number, where the code is compared with the typed
    // number, is reported and leaves the row where it was.
    void numberFindRefusesText() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        auto& s = core::SchParts::instance();
        run<core::SchParts>(s, env.owner.get(), [&](core::SchParts& w) {
            type(w.TxtID(), QStringLiteral("2"));
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("2"));
            type(w.TxtID(), QStringLiteral("x"));
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("ID")), QStringLiteral("2"));
            QVERIFY(w.isVisible());
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    // The small lists: what each code and name find lands on.
    void smallListFinds_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("code");    // typed into TxtID, or empty
        QTest::addColumn<QByteArray>("name"); // glyph codes set into TxtName, or empty
        QTest::addColumn<QString>("chosen");  // the output after Enter
        QTest::newRow("parts: code equals") << "parts"
                                            << "1" << QByteArray("") << "1";
        QTest::newRow("parts: name begins") << "parts"
                                            << "" << QByteArray("\xC8\xE1") << "1";
        QTest::newRow("party: code begins, any case") << "party"
                                                      << "p0" << QByteArray("") << "P01";
        QTest::newRow("party: name contains") << "party"
                                              << "" << QByteArray("\xD1\xDF") << "P01";
        QTest::newRow("accounts: code begins") << "accounts"
                                               << "1002" << QByteArray("") << "1002";
        QTest::newRow("accounts: name contains") << "accounts"
                                                 << "" << QByteArray("\xED\xD4") << "1001";
        QTest::newRow("sector: code begins") << "sector"
                                             << "2" << QByteArray("") << "2";
        QTest::newRow("sector: name begins") << "sector"
                                             << "" << QByteArray("\xD4\xE3") << "1";
        QTest::newRow("sector: name inside is no find") << "sector"
                                                        << "" << QByteArray("\xE3\xC7") << "2";
    }
    void smallListFinds() {
        QFETCH(QString, search);
        QFETCH(QString, code);
        QFETCH(QByteArray, name);
        QFETCH(QString, chosen);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        QString out;
        auto drive = [&](core::CodeNameSearch& w) {
            if (!code.isEmpty())
                type(w.TxtID(), code);
            if (!name.isEmpty())
                w.TxtName()->SetText(QString::fromLatin1(name));
            key(w.TxtID(), Qt::Key_Return);
        };
        if (search == QStringLiteral("parts")) {
            auto& s = core::SchParts::instance();
            run<core::SchParts>(s, env.owner.get(), drive);
            out = s.ParaOutPID;
        } else if (search == QStringLiteral("party")) {
            auto& s = core::SchParty::instance();
            run<core::SchParty>(s, env.owner.get(), drive);
            out = s.ParaOutPartyCode;
        } else if (search == QStringLiteral("accounts")) {
            auto& s = core::SchAccounts::instance();
            run<core::SchAccounts>(s, env.owner.get(), drive);
            out = s.ParaOutAccountNo;
        } else {
            auto& s = core::SchSector::instance();
            run<core::SchSector>(s, env.owner.get(), [&](core::SchSector& w) {
                QCOMPARE(w.windowTitle(), QStringLiteral("Search"));
                key(w.TxtID(), Qt::Key_Down); // no Down into the grid here
                QVERIFY(hasFocus(w.TxtID()));
                drive(w);
            });
            out = s.ParaOutID;
        }
        QCOMPARE(out, chosen);
    }

    void productStockSummedOverBranches() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        // A product without any stock row is not listed.
        env.conn().execute(QStringLiteral("INSERT INTO Products (ProductID, ProductName) "
                                          "VALUES ('104', ?)"),
                           {glyphs("\xC8\xC8")});
        auto& s = core::SchProduct::instance();
        run<core::SchProduct>(s, env.owner.get(), [&](core::SchProduct& w) {
            QCOMPARE(
                column(w.Grid(), QStringLiteral("ID")),
                (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
            QCOMPARE(column(w.Grid(), QStringLiteral("Stock")),
                     (QStringList{QStringLiteral("14"), QStringLiteral("5"), QStringLiteral("7")}));
            type(w.TxtID(), QStringLiteral("103"));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutPID, QStringLiteral("103"));
    }

    // A product's stock is summed product by product over the four ways
    // stock moves: product 106 moves in one way only (or in none that
    // counts), beside the master data's products.
    void productStockOfEachMovement_data() {
        QTest::addColumn<QStringList>("movements");
        QTest::addColumn<QString>("stock"); // empty: 106 is not listed
        QTest::newRow("issued only, one quantity missing")
            << QStringList{u"INSERT INTO StockOutHeader (StockID, BranchCode) VALUES (1, 1), "
                           u"(2, 2)"_s,
                           u"INSERT INTO StockOutBody (StockID, ProductID, Qty) VALUES "
                           u"(1, '106', 2), (2, '106', NULL)"_s}
            << u"-2"_s;
        QTest::newRow("gate passes only, a return missing")
            << QStringList{u"INSERT INTO GatePassHeader (GatePassID) VALUES (1), (2)"_s,
                           u"INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts, "
                           u"ReturnNewProducts) VALUES (1, '106', 3, 1), (2, '106', 2, NULL)"_s}
            << u"-4"_s;
        QTest::newRow("units only")
            << QStringList{u"INSERT INTO StockInDetailHeader (StockID, ReceivingCode) VALUES "
                           u"(1, 'R02')"_s,
                           u"INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, "
                           u"ChasisNo) VALUES (1, '106', 'E1', 'C1'), (1, '106', 'E2', 'C2')"_s}
            << u"2"_s;
        QTest::newRow("units whose receiver is no staff member")
            << QStringList{u"INSERT INTO StockInDetailHeader (StockID, ReceivingCode) VALUES "
                           u"(1, 'ZZ9')"_s,
                           u"INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, "
                           u"ChasisNo) VALUES (1, '106', 'E1', 'C1')"_s}
            << QString();
        QTest::newRow("received under no document")
            << QStringList{u"INSERT INTO StockInBody (StockID, ProductID, Qty) VALUES "
                           u"(99, '106', 5)"_s}
            << QString();
        QTest::newRow("moved to nothing in all four ways")
            << QStringList{u"INSERT INTO StockInBody (StockID, ProductID, Qty) VALUES "
                           u"(1, '106', NULL)"_s,
                           u"INSERT INTO StockOutHeader (StockID, BranchCode) VALUES (1, 1)"_s,
                           u"INSERT INTO StockOutBody (StockID, ProductID, Qty) VALUES "
                           u"(1, '106', 1)"_s,
                           u"INSERT INTO GatePassHeader (GatePassID) VALUES (1)"_s,
                           u"INSERT INTO GatePassBody (GatePassID, ProductID, OutNewProducts, "
                           u"ReturnNewProducts) VALUES (1, '106', 1, 1)"_s,
                           u"INSERT INTO StockInDetailHeader (StockID, ReceivingCode) VALUES "
                           u"(1, 'R02')"_s,
                           u"INSERT INTO StockInDetailBody (StockID, ProductID, EngineNo, "
                           u"ChasisNo) VALUES (1, '106', 'E1', 'C1')"_s}
            << u"0"_s;
    }
    void productStockOfEachMovement() {
        QFETCH(QStringList, movements);
        QFETCH(QString, stock);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        env.conn().execute(
            QStringLiteral("INSERT INTO Products (ProductID, ProductName) VALUES ('106', ?)"),
            {glyphs("\xC8\xC8")});
        for (const QString& sql : std::as_const(movements))
            env.conn().execute(sql);
        QStringList ids{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
        QStringList stocks{QStringLiteral("14"), QStringLiteral("5"), QStringLiteral("7")};
        if (!stock.isEmpty()) {
            ids << QStringLiteral("106");
            stocks << stock;
        }
        auto& s = core::SchProduct::instance();
        run<core::SchProduct>(s, env.owner.get(), [&](core::SchProduct& w) {
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), ids);
            QCOMPARE(column(w.Grid(), QStringLiteral("Stock")), stocks);
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    // The name box narrows the query itself (kept in vName); "%" and "_"
    // are letters like any other.
    void productNameCondition_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("contains, glyphs exact")
            << QStringLiteral("aB") << QStringList{QStringLiteral("101")};
        QTest::newRow("case is not folded") << "ab" << QStringList{};
        QTest::newRow("percent matches only itself")
            << QStringLiteral("%") << QStringList{QStringLiteral("105")};
        QTest::newRow("underscore matches only itself")
            << QStringLiteral("_") << QStringList{QStringLiteral("105")};
        QTest::newRow("empty: no condition")
            << QStringLiteral("")
            << QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                           QStringLiteral("105")};
    }
    void productNameCondition() {
        QFETCH(QString, name);
        QFETCH(QStringList, ids);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        env.conn().execute(QStringLiteral("INSERT INTO Products (ProductID, ProductName) "
                                          "VALUES ('105', ?)"),
                           {glyphs("\xC7%_\xC8")});
        env.conn().execute(QStringLiteral(
            "INSERT INTO StockInBody (StockID, ProductID, Qty) VALUES (1, '105', 1)"));
        auto& s = core::SchProduct::instance();
        run<core::SchProduct>(s, env.owner.get(), [&](core::SchProduct& w) {
            w.TxtName()->SetText(QStringLiteral("x"));
            w.TxtName()->SetText(name);
            QCOMPARE(w.vName, name);
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), ids);
            key(w.TxtID(), Qt::Key_Escape);
        });
        // The next showing starts without a condition.
        run<core::SchProduct>(s, env.owner.get(), [&](core::SchProduct& w) {
            QCOMPARE(w.vName, QString());
            QCOMPARE(w.Grid()->rowCount(), 4);
            key(w.TxtID(), Qt::Key_Escape);
        });
    }

    void staffConditions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("ids");
        const QStringList field{QStringLiteral("AM1"),  QStringLiteral("AM2"),
                                QStringLiteral("D01"),  QStringLiteral("D02"),
                                QStringLiteral("R02"),  QStringLiteral("SAM1"),
                                QStringLiteral("SAM2"), QStringLiteral("W01")};
        QTest::newRow("any") << int(core::StaffKind::Any) << ""
                             << QStringList{QStringLiteral("AM1"),  QStringLiteral("AM2"),
                                            QStringLiteral("CM1"),  QStringLiteral("D01"),
                                            QStringLiteral("D02"),  QStringLiteral("FR1"),
                                            QStringLiteral("MC1"),  QStringLiteral("R02"),
                                            QStringLiteral("SAM1"), QStringLiteral("SAM2"),
                                            QStringLiteral("W01")};
        QTest::newRow("field workers")
            << int(core::StaffKind::FieldWorkers) << QStringLiteral("") << field;
        QTest::newRow("mechanics") << int(core::StaffKind::Mechanics) << QStringLiteral("")
                                   << QStringList{QStringLiteral("MC1")};
        QTest::newRow("not mechanics")
            << int(core::StaffKind::NotMechanics) << ""
            << QStringList{QStringLiteral("AM1"), QStringLiteral("AM2"),  QStringLiteral("CM1"),
                           QStringLiteral("D01"), QStringLiteral("D02"),  QStringLiteral("FR1"),
                           QStringLiteral("R02"), QStringLiteral("SAM1"), QStringLiteral("SAM2"),
                           QStringLiteral("W01")};
        QTest::newRow("franchisers") << int(core::StaffKind::Franchisers) << QStringLiteral("")
                                     << QStringList{QStringLiteral("FR1")};
        QTest::newRow("field workers of branch 2")
            << int(core::StaffKind::FieldWorkers) << "2"
            << QStringList{QStringLiteral("AM2"), QStringLiteral("D02"), QStringLiteral("R02"),
                           QStringLiteral("SAM2")};
        QTest::newRow("branch 0 is every branch")
            << int(core::StaffKind::FieldWorkers) << "0" << field;
    }
    void staffConditions() {
        QFETCH(int, kind);
        QFETCH(QString, branch);
        QFETCH(QStringList, ids);
        FIXTURE_BACKEND(backend);
        Env env(backend);
        // Staff of a branch that does not exist are never listed.
        env.conn().execute(QStringLiteral("INSERT INTO Staff (StaffID, Name, BranchCode, "
                                          "FieldWorker) VALUES ('X01', 'x', 7, 1)"));
        auto& s = core::SchStaff::instance();
        s.ParaInStr = {core::StaffKind(kind), branch};
        run<core::SchStaff>(s, env.owner.get(), [&](core::SchStaff& w) {
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), ids);
            QCOMPARE(w.Grid()->cellText(QStringLiteral("Branch")),
                     fixtures::MasterData::branchName(ids.first().endsWith(u'2') ? 2 : 1));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutStaffID, ids.first());
    }

    void staffNameReloads() {
        FIXTURE_BACKEND(backend);
        Env env(backend);
        auto& s = core::SchStaff::instance();
        s.ParaInStr = {core::StaffKind::FieldWorkers};
        run<core::SchStaff>(s, env.owner.get(), [&](core::SchStaff& w) {
            w.TxtName()->SetText(glyphs("aB")); // D01's name holds it
            QCOMPARE(column(w.Grid(), QStringLiteral("ID")), (QStringList{QStringLiteral("D01")}));
            w.TxtName()->SetText(QStringLiteral("  ")); // blank: no condition
            QCOMPARE(w.Grid()->rowCount(), 8);
            type(w.TxtID(), QStringLiteral("sam2"));
            key(w.TxtID(), Qt::Key_Return);
        });
        QCOMPARE(s.ParaOutStaffID, QStringLiteral("SAM2"));
    }
};

QTEST_MAIN(TestSearchLists)
#include "tst_schlists.moc"
