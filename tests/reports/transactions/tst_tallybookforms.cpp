#include "components/CreateObject.h"
#include "controls/Txt.h"
#include "core/kit/ReportWindow.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "host/MenuItems.h"
#include "host/Startup.h"
#include "report/DataSource.h"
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

#include <functional>
#include <map>
#include <memory>

namespace {

tallybook::RptDefaulter* shownDefaulter() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<tallybook::RptDefaulter*>(w); r && r->isVisible())
            return r;
    }
    return nullptr;
}

core::ReportWindow* shownReportWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* r = qobject_cast<core::ReportWindow*>(w); r && r->isVisible())
            return r;
    }
    return nullptr;
}

// The database the menu program makes at its first start, with the demo
// data: a new SQLite file, or an empty schema of the PostgreSQL server that
// TEST_PG names (dropped again afterwards).
class DemoDatabase {
public:
    explicit DemoDatabase(db::Backend backend = db::Backend::Sqlite) {
        QString description = m_dir.filePath(QStringLiteral("demo.sqlite"));
        if (backend == db::Backend::Postgres) {
            const QString server = qEnvironmentVariable("TEST_PG");
            m_schema = QStringLiteral("demo_%1").arg(QCoreApplication::applicationPid());
            m_admin = std::make_unique<db::Connection>(server);
            m_admin->execute(QStringLiteral("CREATE SCHEMA %1").arg(m_schema));
            description = server + QStringLiteral(" schema=") + m_schema;
        }
        try {
            m_opened = host::openDatabase(description);
        } catch (...) {
            dropSchema();
            throw;
        }
    }
    ~DemoDatabase() {
        m_opened.connection.reset();
        dropSchema();
    }
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    db::Connection* connection() const { return m_opened.connection.get(); }

private:
    void dropSchema() noexcept {
        if (!m_admin)
            return;
        try {
            m_admin->execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
        } catch (const std::exception& e) {
            qWarning("could not drop the demo schema %s: %s", qPrintable(m_schema), e.what());
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<db::Connection> m_admin;
    QString m_schema;
    host::OpenedDatabase m_opened;
};

// The report library as the menu program starts it: the connection and a
// user's rights handed over.
struct DemoStart {
    rights::ScriptedRights rights;
    tallybook::Forms forms;

    explicit DemoStart(const DemoDatabase& database) {
        forms.InitializeClass(database.connection());
        forms.InitializeSecurity(&rights);
    }
};

// A user at a shown report window: controls reached by their names, boxes
// filled key by key and left with Enter, so that their lookups run as they
// do for him.
class User {
public:
    explicit User(core::ReportWindow& window)
        : m_window(window) {}

    void type(const char* box, const QString& keys) {
        QWidget* control = m_window.findChild<QWidget*>(QLatin1String(box));
        QVERIFY2(control, box);
        m_window.focus().moveFocus(control);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void click(const char* button) {
        auto* control = m_window.findChild<QPushButton*>(QLatin1String(button));
        QVERIFY2(control, button);
        QTest::mouseClick(control, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private:
    core::ReportWindow& m_window;
};

using UserSteps = std::function<void(User&)>;

} // namespace

Q_DECLARE_METATYPE(UserSteps)

class TstTallybookForms : public QObject {
    Q_OBJECT
    std::map<db::Backend, std::unique_ptr<DemoDatabase>> m_demo;

private slots:
    void init() { core::Declarations::reset(); }
    void cleanupTestCase() { m_demo.clear(); }
    // A test that failed half way leaves no window for the next to find.
    void cleanup() {
        core::RptReportViewer::shared().done(0);
        core::RptReportViewer::shared().setReport(nullptr);
        while (core::ReportWindow* w = shownReportWindow())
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
        DemoDatabase database;
        DemoStart start(database);
        start.forms.DefaulterReport();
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

    // Every window the menu opens shows a report on the demo data, on
    // either backend, with what a user would choose there: the demo's
    // areas, branch, cards and names, over the dates the window proposes
    // (the demo rows lie within them).
    void demoDataShowsEveryReport_data() {
        QTest::addColumn<db::Backend>("backend");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<UserSteps>("steps");
        const auto area = [](const char* code) {
            return [code](User& u) { u.type("TxtAreaCode", QLatin1String(code)); };
        };
        const auto card = [](const char* code, const char* number) {
            return [code, number](User& u) {
                u.type("TxtAreaCode", QLatin1String(code));
                u.type("TxtCID", QLatin1String(number));
            };
        };
        const auto branch = [](User& u) { u.type("TxtBranchID", QStringLiteral("1")); };
        const QHash<QString, UserSteps> steps = {
            {QStringLiteral("DailyRecoveryActivitiesReport"), area("K12")},
            {QStringLiteral("DailyOfficeVouchersReport"), branch},
            {QStringLiteral("MonthlyFieldActivitiesReport"), area("K12")},
            {QStringLiteral("DefaulterManualListReport"), card("K12", "1")},
            {QStringLiteral("CustomerInformationRegisterReport"), area("K12")},
            {QStringLiteral("AMRegisterReport"), area("M03")},
            {QStringLiteral("CustomerAccountReport"), card("K12", "1")},
            {QStringLiteral("ClosedCustomerReport"), area("M03")},
            {QStringLiteral("CustomerHistoryReport"),
             [](User& u) {
                 // The Urdu box types through the keyboard: these keys
                 // spell the name of the demo's first customer.
                 u.type("TxtName", QStringLiteral("aLi"));
                 u.click("BtnFilter");
             }},
            {QStringLiteral("GatePassReport"), branch},
            {QStringLiteral("CheckingAreaRecoveryReport"), area("M03")},
            {QStringLiteral("DutyCardReport"), area("K12")},
            {QStringLiteral("MonthlyAreaCashReport"), area("K12")},
            {QStringLiteral("ProfitPartnerWiseReport"), area("K12")},
        };
        for (const db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
            for (const QString& opener : tallybook::Forms::availableOpeners())
                QTest::addRow("%s %s", qPrintable(fixtures::TestDatabase::backendName(backend)),
                              qPrintable(opener))
                    << backend << opener << steps.value(opener, [](User&) {});
        }
    }

    void demoDataShowsEveryReport() {
        QFETCH(db::Backend, backend);
        QFETCH(QString, opener);
        QFETCH(UserSteps, steps);
        if (!fixtures::TestDatabase::available(backend))
            QSKIP("TEST_PG is not set: no PostgreSQL server to test on");
        // The reports only read: one demo database serves every window.
        std::unique_ptr<DemoDatabase>& database = m_demo[backend];
        if (!database)
            database = std::make_unique<DemoDatabase>(backend);
        DemoStart start(*database);
        ui::ScriptedMessageBoxes boxes;
        ui::ScriptedModal modal;
        QVERIFY(QMetaObject::invokeMethod(&start.forms, opener.toLatin1().constData()));
        core::ReportWindow* w = shownReportWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        User user(*w);
        steps(user);
        if (QTest::currentTestFailed())
            return;

        // The old-style preview is modeless: it is read once it shows.
        fixtures::ReportProbe probe;
        core::RptReportViewer& viewer = core::RptReportViewer::shared();
        const bool modeless = w->spec().flow == core::ReportFlow::OldStyle;
        if (!modeless)
            modal.then(probe.capture());
        user.click("BtnPreview");
        if (modeless && viewer.isVisible() && viewer.Report())
            probe.capture()(nullptr);
        QStringList shown;
        for (const ui::MessageRequest& box : boxes.shown())
            shown << box.title + QStringLiteral(": ") + box.text;
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
        QCOMPARE(modal.unexpectedCount(), 0);
        QVERIFY(probe.captured());
        QVERIFY(probe.report().dataSource()->rowCount() > 0);
        QVERIFY(probe.pages().pageCount() > 0);
        QCOMPARE(probe.missingColumns(), QStringList());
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
