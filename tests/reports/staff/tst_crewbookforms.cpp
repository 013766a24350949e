#include "components/CreateObject.h"
#include "core/state/Declarations.h"
#include "host/MenuItems.h"
#include "reports/staff/Forms.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/MemberOrder.h"
#include "tests/fixtures/TestDatabase.h"

#include <QtTest>

class TstCrewbookForms : public QObject {
    Q_OBJECT
private slots:
    void init() { core::Declarations::reset(); }
    void cleanup() { core::Declarations::reset(); }

    // Callers bind the members by their place: the logo and the rights come
    // after the openers.
    void memberOrderIsFixed() {
        const QStringList expected = {
            QStringLiteral("InitializeClass"),
            QStringLiteral("AdvanceDetailReport"),
            QStringLiteral("AdvanceSummaryReport"),
            QStringLiteral("ChequeDetailReport"),
            QStringLiteral("ChequeSummaryReport"),
            QStringLiteral("GpFundDetailReport"),
            QStringLiteral("GPFundSummaryReport"),
            QStringLiteral("KFFundReport"),
            QStringLiteral("SalaryFieldWorkerReport"),
            QStringLiteral("SalaryWorkShopReport"),
            QStringLiteral("SaleStaffDetailReport"),
            QStringLiteral("SaleStaffSummaryReport"),
            QStringLiteral("RecoveryYearlyReport"),
            QStringLiteral("OrderYearlyReport"),
            QStringLiteral("SaleYearlyReport"),
            QStringLiteral("OrderYearlySAMStaffReport"),
            QStringLiteral("OrderYearlyDriverReport"),
            QStringLiteral("RecoveryYearlyStaffWiseReport"),
            QStringLiteral("SaleYearlySAMStaffReport"),
            QStringLiteral("SaleYearlyDriverReport"),
            QStringLiteral("InitializeLogo"),
            QStringLiteral("InitializeSecurity"),
        };
        QCOMPARE(fixtures::memberOrder(&crewbook::Forms::staticMetaObject), expected);
    }

    void initializeLogoStoresTwoTexts() {
        crewbook::Forms forms;
        forms.InitializeLogo(QStringLiteral("logo.png"), QStringLiteral("\xC7"));
        QCOMPARE(core::Declarations::LogoPath(), QStringLiteral("logo.png"));
        QCOMPARE(core::Declarations::FirmNameUrdu(), QStringLiteral("\xC7"));
    }

    // The menu lists each opener by its window's text.
    void openersHaveCaptions() {
        for (const QString& member : crewbook::Forms::availableOpeners())
            QVERIFY2(host::captionOf(member) != member, qPrintable(member));
    }

    // Created by name beside the other two libraries, each keeps its own
    // state: the connection handed to one is not the staff reports'.
    void stateApartFromTheOtherLibraries() {
        fixtures::TestDatabase db;
        rights::ScriptedRights rights;
        auto dealdesk = components::createObject(QStringLiteral("Dealdesk.Forms"));
        auto tallybook = components::createObject(QStringLiteral("Tallybook.Forms"));
        auto crewbook = components::createObject(QStringLiteral("Crewbook.Forms"));
        QVERIFY(dealdesk && tallybook && crewbook);
        QVERIFY(QMetaObject::invokeMethod(crewbook.get(), "InitializeClass",
                                          Q_ARG(db::Connection*, &db.connection())));
        QVERIFY(QMetaObject::invokeMethod(crewbook.get(), "InitializeSecurity",
                                          Q_ARG(rights::RightsObject*, &rights)));
        QVERIFY(QMetaObject::invokeMethod(crewbook.get(), "InitializeLogo",
                                          Q_ARG(QString, QStringLiteral("logo.png")),
                                          Q_ARG(QString, QStringLiteral("\xC7"))));
        // This test links its own copy of the core: none of the three
        // libraries' state is its.
        QCOMPARE(core::Declarations::DbConnection(), nullptr);
        QCOMPARE(core::Declarations::LogoPath(), QString());
    }
};

QTEST_MAIN(TstCrewbookForms)
#include "tst_crewbookforms.moc"
