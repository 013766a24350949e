#include "core/state/Declarations.h"
#include "core/state/Guards.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QtTest>

using namespace core;

class TstGuards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }
    void init() { Declarations::reset(); }

    void modifyAndDelete_data() {
        QTest::addColumn<bool>("allRights");
        QTest::addColumn<QStringList>("modifyKeys");
        QTest::addColumn<QStringList>("deleteKeys");
        QTest::addColumn<bool>("canModify");
        QTest::addColumn<bool>("canDelete");
        QTest::addColumn<bool>("menuRightAsked");
        QTest::newRow("all rights")
            << true << QStringList{} << QStringList{} << true << true << false;
        QTest::newRow("modify only") << false << QStringList{QStringLiteral("MniGatePass")}
                                     << QStringList{} << true << false << true;
        QTest::newRow("delete only")
            << false << QStringList{} << QStringList{QStringLiteral("MniGatePass")} << false << true
            << true;
        QTest::newRow("another window's right")
            << false << QStringList{QStringLiteral("MniSalary")}
            << QStringList{QStringLiteral("MniSalary")} << false << false << true;
    }
    void modifyAndDelete() {
        QFETCH(bool, allRights);
        QFETCH(QStringList, modifyKeys);
        QFETCH(QStringList, deleteKeys);
        QFETCH(bool, canModify);
        QFETCH(bool, canDelete);
        QFETCH(bool, menuRightAsked);
        rights::ScriptedRights sec;
        sec.allRights = allRights;
        sec.modifyKeys = modifyKeys;
        sec.deleteKeys = deleteKeys;
        Declarations::StoreSecurity(&sec);
        ui::ScriptedMessageBoxes boxes;
        sec.calls.clear();

        QCOMPARE(guards::CanModify(QStringLiteral("MniGatePass")), canModify);
        QCOMPARE(guards::CanDelete(QStringLiteral("MniGatePass")), canDelete);
        QCOMPARE(sec.calls.filter(QStringLiteral("HasMenuRight")).isEmpty(), !menuRightAsked);
        QStringList texts;
        for (const auto& b : boxes.shown()) {
            texts << b.text;
            QCOMPARE(b.icon, ui::MsgIcon::Critical);
            QCOMPARE(b.title, QStringLiteral("Error"));
        }
        QStringList expected;
        if (!canModify)
            expected << QStringLiteral("You are not authorized to modify a record");
        if (!canDelete)
            expected << QStringLiteral("You are not authorized to Delete a record");
        QCOMPARE(texts, expected);
    }

    void postedRecord_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("allRights");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("boxes");
        QTest::newRow("user says no: silent") << false << true << false << 0;
        QTest::newRow("yes, all rights") << true << true << true << 0;
        QTest::newRow("yes, without all rights") << true << false << false << 1;
    }
    void postedRecord() {
        QFETCH(bool, allowed);
        QFETCH(bool, allRights);
        QFETCH(bool, passes);
        QFETCH(int, boxes);
        rights::ScriptedRights sec;
        sec.postedChangeAllowed = allowed;
        sec.allRights = allRights;
        sec.modifyKeys = {QStringLiteral("MniGatePass")};
        Declarations::StoreSecurity(&sec);
        ui::ScriptedMessageBoxes shown;
        sec.calls.clear();
        QCOMPARE(guards::CanChangePosted(), passes);
        QCOMPARE(shown.shown().size(), boxes);
        if (boxes)
            QCOMPARE(shown.last().text,
                     QStringLiteral("You are not authorized to modify a posted record"));
        QCOMPARE(sec.calls.value(0), QStringLiteral("AskPostedChange"));
        QCOMPARE(sec.calls.value(1), QStringLiteral("PostedChangeAllowed"));
        QVERIFY(sec.calls.filter(QStringLiteral("HasMenuRight")).isEmpty());
    }

    void dateWindow_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("passes");
        // Fixture users: 1 from 2024-01-01 to 2024-12-31, 2 from 2024-06-01 on, 3 none.
        QTest::newRow("first day") << 1 << QDate(2024, 1, 1) << true;
        QTest::newRow("last day") << 1 << QDate(2024, 12, 31) << true;
        QTest::newRow("day before") << 1 << QDate(2023, 12, 31) << false;
        QTest::newRow("day after") << 1 << QDate(2025, 1, 1) << false;
        QTest::newRow("open end") << 2 << QDate(2030, 5, 5) << true;
        QTest::newRow("before an open window") << 2 << QDate(2024, 5, 31) << false;
        QTest::newRow("no window") << 3 << QDate(1999, 1, 1) << true;
        QTest::newRow("no row") << 9 << QDate(1999, 1, 1) << true;
    }
    void dateWindow() {
        FIXTURE_BACKEND(backend);
        QFETCH(int, user);
        QFETCH(QDate, date);
        QFETCH(bool, passes);
        fixtures::TestDatabase db(backend);
        rights::ScriptedRights sec;
        sec.userNumber = user;
        Declarations::StoreConnection(&db.connection());
        Declarations::StoreSecurity(&sec);
        ui::ScriptedMessageBoxes boxes;
        QCOMPARE(guards::InDateWindow(date), passes);
        QCOMPARE(boxes.shown().size(), passes ? 0 : 1);
        if (!passes) {
            QCOMPARE(boxes.last().text,
                     QStringLiteral("You are not authorized to add a record in this Date."));
            QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
            QCOMPARE(boxes.last().title, QStringLiteral("Information"));
        }
    }

    void nullFromDateMeansNoWindow() {
        FIXTURE_BACKEND(backend);
        fixtures::TestDatabase db(backend);
        db.connection().execute(QStringLiteral("INSERT INTO Users (UserNo, FromDate, ToDate) "
                                               "VALUES (7, NULL, ?)"),
                                {QDate(2020, 1, 1)});
        rights::ScriptedRights sec;
        sec.userNumber = 7;
        Declarations::StoreConnection(&db.connection());
        Declarations::StoreSecurity(&sec);
        QVERIFY(guards::InDateWindow(QDate(2026, 1, 1)));
    }

    void branchLimit() {
        rights::ScriptedRights sec;
        Declarations::StoreSecurity(&sec);
        sec.branchCode = QStringLiteral("0");
        QVERIFY(!guards::BranchLimit());
        sec.branchCode = QStringLiteral("2");
        QCOMPARE(guards::BranchLimit(), QStringLiteral("2")); // read afresh at each use
    }

    void noRightsObjectIsAFailure() {
        QVERIFY_THROWS_EXCEPTION(std::exception, guards::CanModify(QStringLiteral("MniGatePass")));
    }
};

QTEST_MAIN(TstGuards)
#include "tst_guards.moc"
