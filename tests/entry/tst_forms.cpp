#include "components/CreateObject.h"
#include "controls/Txt.h"
#include "core/state/Declarations.h"
#include "core/state/WindowOpeners.h"
#include "entry/Forms.h"
#include "entry/customers/FrmInstallmentCustomer.h"
#include "entry/stock/FrmStockIn.h"
#include "entry/stock/FrmStockOut.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/MemberOrder.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/FrameWindow.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QMetaMethod>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
class Dummy final : public ui::FrameWindow {
public:
    Dummy()
        : ui::FrameWindow(ui::FrameKind::Entry) {}
};

const QStringList expectedOrder = {
    QStringLiteral("InitializeClass"),      QStringLiteral("InitializeSecurity"),
    QStringLiteral("ConcessionForm"),       QStringLiteral("ConvertAreaForm"),
    QStringLiteral("GatePassForm"),         QStringLiteral("InstallmentCustomerForm"),
    QStringLiteral("RecoveryVoucherForm"),  QStringLiteral("ReturnForm"),
    QStringLiteral("SalaryForm"),           QStringLiteral("StockInForm"),
    QStringLiteral("WorkerPartsForm"),      QStringLiteral("WorkerPartSalaryForm"),
    QStringLiteral("FrenchiserSalaryForm"), QStringLiteral("StockInPriceForm"),
    QStringLiteral("InitializeLogo"),       QStringLiteral("InitializeServer"),
    QStringLiteral("StockOutForm"),         QStringLiteral("StockOutPriceForm"),
    QStringLiteral("StockInDetailForm")};

int regcomp(const QString& registry, const QStringList& args, QByteArray* output = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BACKOFFICE_REGISTRY"), registry);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(REGCOMP_PATH), args);
    p.waitForFinished(30000);
    if (output)
        *output = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitCode();
}
} // namespace

class TstForms : public QObject {
    Q_OBJECT
private slots:
    void init() { core::Declarations::reset(); }

    void memberOrderIsFixed() {
        QCOMPARE(fixtures::memberOrder(&dealdesk::Forms::staticMetaObject), expectedOrder);
    }

    void userNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("255") << 255 << true;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("256") << 256 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void userNumber() {
        QFETCH(int, number);
        QFETCH(bool, accepted);
        rights::ScriptedRights before;
        before.userNumber = 7;
        rights::ScriptedRights next;
        next.userNumber = number;
        dealdesk::Forms forms;
        forms.InitializeSecurity(&before);
        bool failed = false;
        try {
            forms.InitializeSecurity(&next);
        } catch (const std::overflow_error&) {
            failed = true;
        }
        QCOMPARE(failed, !accepted);
        // Refused: the previous user's object and number stay together.
        QCOMPARE(core::Declarations::SecurityObject(), accepted ? &next : &before);
        QCOMPARE(int(core::Declarations::CurrentUserNo()), accepted ? number : 7);
    }

    void initialisingMembersStore() {
        dealdesk::Forms forms;
        QVERIFY(QMetaObject::invokeMethod(&forms, "InitializeLogo",
                                          Q_ARG(QString, QStringLiteral("/tmp/logo.png")),
                                          Q_ARG(QString, QStringLiteral("\u00b5\u00c1"))));
        QVERIFY(QMetaObject::invokeMethod(&forms, "InitializeServer", Q_ARG(bool, true)));
        QCOMPARE(core::Declarations::LogoPath(), QStringLiteral("/tmp/logo.png"));
        QCOMPARE(core::Declarations::FirmNameUrdu(), QStringLiteral("\u00b5\u00c1"));
        QVERIFY(core::Declarations::ViewOnly());
        auto* fake = reinterpret_cast<db::Connection*>(&forms); // only stored, never used
        QVERIFY(QMetaObject::invokeMethod(&forms, "InitializeClass", Q_ARG(db::Connection*, fake)));
        QCOMPARE(core::Declarations::DbConnection(), fake);
    }

    void viewOnlyGovernsWindowsOpenedAfterwards() {
        fixtures::TestDatabase db;
        rights::ScriptedRights sec;
        sec.allRights = true;
        ui::ScriptedMessageBoxes boxes;
        dealdesk::Forms forms;
        forms.InitializeClass(&db.connection());
        forms.InitializeSecurity(&sec);
        auto opened = [] {
            QList<dealdesk::FrmInstallmentCustomer*> out;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<dealdesk::FrmInstallmentCustomer*>(w))
                    out << f;
            return out;
        };
        forms.InstallmentCustomerForm();
        QCOMPARE(opened().size(), 1);
        QPointer<dealdesk::FrmInstallmentCustomer> before = opened().first();
        forms.InitializeServer(true);
        forms.InstallmentCustomerForm();
        QCOMPARE(opened().size(), 2); // a new window each call
        dealdesk::FrmInstallmentCustomer* after =
            opened().first() == before ? opened().last() : opened().first();
        QVERIFY(!before->BtnSave->isHidden() && !before->BtnDelete->isHidden());
        QVERIFY(after->BtnSave->isHidden() && after->BtnDelete->isHidden());
        QVERIFY(!before->parentWidget());
        for (auto* w : opened())
            delete w;
        forms.InitializeServer(false);
    }

    // Each stock opener sets the price flag before its window first shows.
    void stockOpeners_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("prices");
        QTest::newRow("StockInForm")
            << QStringLiteral("StockInForm") << QStringLiteral("Stock In") << false;
        QTest::newRow("StockInPriceForm")
            << QStringLiteral("StockInPriceForm") << QStringLiteral("Stock In") << true;
        QTest::newRow("StockOutForm")
            << QStringLiteral("StockOutForm") << QStringLiteral("Stock Out") << false;
        QTest::newRow("StockOutPriceForm")
            << QStringLiteral("StockOutPriceForm") << QStringLiteral("Stock Out") << true;
    }
    void stockOpeners() {
        QFETCH(QString, member);
        QFETCH(QString, title);
        QFETCH(bool, prices);
        fixtures::TestDatabase db;
        rights::ScriptedRights sec;
        ui::ScriptedMessageBoxes boxes;
        dealdesk::Forms forms;
        forms.InitializeClass(&db.connection());
        forms.InitializeSecurity(&sec);
        QVERIFY(QMetaObject::invokeMethod(&forms, member.toLatin1().constData()));
        QPointer<dealdesk::FrmStockIn> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<dealdesk::FrmStockIn*>(w))
                opened = f;
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), title);
        QCOMPARE(qobject_cast<dealdesk::FrmStockOut*>(opened.data()) != nullptr,
                 title == QStringLiteral("Stock Out"));
        QCOMPARE(opened->ParaInShowPrice, prices);
        QCOMPARE(opened->TxtPrice->isVisible(), prices);
        QVERIFY(!opened->parentWidget());
        QVERIFY(boxes.shown().isEmpty());
        delete opened.data();
    }

    void newWindowEachCall() {
        QPointer<Dummy> first = core::openNew<Dummy>();
        QPointer<Dummy> second = core::openNew<Dummy>();
        QVERIFY(first && second && first != second);
        QVERIFY(first->isVisible() && second->isVisible());
        QVERIFY(!first->parentWidget());
        first->close();
        second->close();
        QTRY_VERIFY(!first && !second); // each deletes itself when closed
    }

    void sharedWindow() {
        QPointer<Dummy> shared;
        Dummy* a = core::showShared(shared);
        QCOMPARE(core::showShared(shared), a);
        a->close();
        QTRY_VERIFY(!shared);
        Dummy* b = core::showShared(shared);
        QVERIFY(b && shared == b && b->isVisible());
        b->close();
    }

    void createByNameThroughRegcomp() {
        QTemporaryDir dir;
        const QString registry = dir.filePath(QStringLiteral("components.json"));
        QByteArray out;
        QCOMPARE(regcomp(registry, {QStringLiteral("-s"), QStringLiteral(DEALDESK_PATH)}, &out), 0);
        QVERIFY2(out.isEmpty(), out.constData()); // silent
        components::Registry reg(registry);
        auto forms = components::createObject(QStringLiteral("dealdesk.forms"), reg);
        QVERIFY(forms);
        QCOMPARE(fixtures::memberOrder(forms->metaObject()), expectedOrder);

        QCOMPARE(regcomp(registry, {QStringLiteral("-s"), QStringLiteral("-u"),
                                    QStringLiteral(DEALDESK_PATH)}),
                 0);
        QVERIFY(reg.libraryFor(QStringLiteral("Dealdesk.Forms")).isEmpty());
        try {
            components::createObject(QStringLiteral("Dealdesk.Forms"), reg);
            QFAIL("created an unregistered component");
        } catch (const components::Error& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QLatin1String("not registered")));
        }
    }

    void regcompExitCodes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("no file") << QStringList{QStringLiteral("-s")} << 1;
        QTest::newRow("two files") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 1;
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("-s"), QStringLiteral("/nonexistent/lib.so")} << 3;
        QTest::newRow("not a component")
            << QStringList{QStringLiteral("-s"), QStringLiteral(REGCOMP_PATH)} << 3;
    }
    void regcompExitCodes() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QTemporaryDir dir;
        QCOMPARE(regcomp(dir.filePath(QStringLiteral("r.json")), args), code);
    }
};

QTEST_MAIN(TstForms)
#include "tst_forms.moc"
