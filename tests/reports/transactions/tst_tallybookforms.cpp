#include "components/CreateObject.h"
#include "controls/Txt.h"
#include "core/state/Declarations.h"
#include "host/MenuItems.h"
#include "host/Startup.h"
#include "reports/transactions/Forms.h"
#include "reports/transactions/RptDefaulter.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/MemberOrder.h"
#include "tests/fixtures/ReportProbe.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

tallybook::RptDefaulter* shownDefaulter() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<tallybook::RptDefaulter*>(w); r && r->isVisible())
            return r;
    }
    return nullptr;
}

} // namespace

class TstTallybookForms : public QObject {
    Q_OBJECT
private slots:
    void init() { core::Declarations::reset(); }
    void cleanup() {
        if (tallybook::RptDefaulter* w = shownDefaulter())
            delete w;
        core::Declarations::reset();
    }

    void memberOrderIsFixed() {
        const QStringList expected = {
            QStringLiteral("InitializeClass"),
            QStringLiteral("InitializeSecurity"),
            QStringLiteral("InitializeLogo"),
            QStringLiteral("CustomerAccountReport"),
            QStringLiteral("ClosedCustomerReport"),
            QStringLiteral("DailyRecoveryActivitiesReport"),
            QStringLiteral("DailyOfficeVouchersReport"),
            QStringLiteral("ReturnReport"),
            QStringLiteral("DefaulterReport"),
            QStringLiteral("DefaulterManualListReport"),
            QStringLiteral("GatePassReport"),
            QStringLiteral("MonthlyFieldActivitiesReport"),
            QStringLiteral("MonthlyAreaCashReport"),
            QStringLiteral("ProfitPartnerWiseReport"),
            QStringLiteral("ProfitAreaWiseReport"),
            QStringLiteral("CustomerInformationRegisterReport"),
            QStringLiteral("CheckingAreaRecoveryReport"),
            QStringLiteral("DutyCardReport"),
            QStringLiteral("AMRegisterReport"),
            QStringLiteral("CustomerHistoryReport"),
        };
        QCOMPARE(fixtures::memberOrder(&tallybook::Forms::staticMetaObject), expected);
    }

    void initializeLogoStoresFourTexts() {
        tallybook::Forms forms;
        forms.InitializeLogo(QStringLiteral("logo.png"), QStringLiteral("\xC7"),
                             QStringLiteral("Owner"), QStringLiteral("0300"));
        QCOMPARE(core::Declarations::LogoPath(), QStringLiteral("logo.png"));
        QCOMPARE(core::Declarations::FirmNameUrdu(), QStringLiteral("\xC7"));
        QCOMPARE(core::Declarations::OwnerName(), QStringLiteral("Owner"));
        QCOMPARE(core::Declarations::OwnerMobile(), QStringLiteral("0300"));
    }

    // One window: a second call brings it forward as it stands; after the
    // user closed it, the next call loads it afresh.
    void defaulterReportIsShared() {
        tallybook::Forms forms;
        forms.DefaulterReport();
        tallybook::RptDefaulter* first = shownDefaulter();
        QVERIFY(first);
        first->TxtFrom->SetText(QStringLiteral("5"));
        forms.DefaulterReport();
        QCOMPARE(shownDefaulter(), first);
        QCOMPARE(first->TxtFrom->Text(), QStringLiteral("5"));
        QPointer<tallybook::RptDefaulter> closing(first);
        first->close();
        QTRY_VERIFY(!closing);
        forms.DefaulterReport();
        tallybook::RptDefaulter* again = shownDefaulter();
        QVERIFY(again);
        QVERIFY(again->TxtFrom->Text().isEmpty());
    }

    // Opened before the connection was handed over: the window shows, and
    // its run reports the missing connection.
    void openedBeforeInitialising() {
        ui::ScriptedMessageBoxes boxes;
        boxes.answer(ui::MsgAnswer::Ok);
        tallybook::Forms forms;
        forms.DefaulterReport();
        tallybook::RptDefaulter* w = shownDefaulter();
        QVERIFY(w);
        w->BtnPreview->click();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Error occured"));
    }

    // What a user sees first: the demo database's defaulters, from the
    // menu's opener, on the window's own defaults.
    void demoDataHasDefaulters() {
        QTemporaryDir dir;
        host::OpenedDatabase opened =
            host::openDatabase(dir.filePath(QStringLiteral("demo.sqlite")));
        rights::ScriptedRights rights;
        tallybook::Forms forms;
        forms.InitializeClass(opened.connection.get());
        forms.InitializeSecurity(&rights);
        forms.DefaulterReport();
        tallybook::RptDefaulter* w = shownDefaulter();
        QVERIFY(w);
        ui::ScriptedMessageBoxes boxes;
        ui::ScriptedModal modal;
        fixtures::ReportProbe probe;
        modal.then(probe.capture());
        w->BtnPreview->click();
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(probe.captured());
        QVERIFY(!probe.column(QStringLiteral("CardNo")).isEmpty());
        core::RptReportViewer::shared().setReport(nullptr);
        delete w;
    }

    // The menu lists each opener by its window's text.
    void openersHaveCaptions() {
        for (const QString& member : tallybook::Forms::availableOpeners())
            QVERIFY2(host::captionOf(member) != member, qPrintable(member));
    }

    // The two libraries loaded in one process each keep their own state:
    // the connection handed to the entry forms library is not the report
    // library's, so its run reports the missing connection.
    void stateApartFromDealdesk() {
        fixtures::TestDatabase db;
        rights::ScriptedRights rights;
        auto dealdesk = components::createObject(QStringLiteral("Dealdesk.Forms"));
        auto reports = components::createObject(QStringLiteral("Tallybook.Forms"));
        QVERIFY(dealdesk && reports);
        QVERIFY(QMetaObject::invokeMethod(dealdesk.get(), "InitializeClass",
                                          Q_ARG(db::Connection*, &db.connection())));
        QVERIFY(QMetaObject::invokeMethod(dealdesk.get(), "InitializeSecurity",
                                          Q_ARG(rights::RightsObject*, &rights)));
        QVERIFY(QMetaObject::invokeMethod(reports.get(), "DefaulterReport"));
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("RptDefaulter") && w->isVisible())
                window = w;
        }
        QVERIFY(window);
        // The library's own message box, answered as a user would.
        QString shown;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        answer.start(20);
        window->findChild<QPushButton*>(QStringLiteral("BtnPreview"))->click();
        QCOMPARE(shown, QStringLiteral("Operation is not allowed when the object is closed."));
        delete window;
    }

    void createdByName() {
        auto forms = components::createObject(QStringLiteral("Tallybook.Forms"));
        QVERIFY(forms);
        QCOMPARE(forms->property("availableOpeners").toStringList(),
                 tallybook::Forms::availableOpeners());
    }
};

QTEST_MAIN(TstTallybookForms)
#include "tst_tallybookforms.moc"
