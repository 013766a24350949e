#include "closing/ClosingSample.h"
#include "closing/FrmYearfold.h"
#include "db/Connection.h"
#include "tests/closing/ClosingDatabases.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using closing::FrmYearfold;
using fixtures::ClosingDatabases;

// The closing window as a user meets it: its boxes, Connect, the runs with
// their progress, results box and closing message.
class TstYearfold : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    void startsAsLaidOut();
    void connectListsTheDatabases();
    void failedConnectStaysDisconnected();
    void currentClosesTheYear();
    void failureShowsInTheResults();
    void historyReportsInItsLabelsAndBoxes();
};

namespace {

// A window whose login reaches the fixture's server.
struct Window {
    std::unique_ptr<ClosingDatabases> databases;
    std::unique_ptr<FrmYearfold> window;
    ui::ScriptedMessageBoxes boxes;

    explicit Window(db::Backend backend)
        : databases(std::make_unique<ClosingDatabases>(backend)) {
        const dbserver::Login login = databases->server().login();
        FrmYearfold::Options options;
        options.backend = backend;
        options.localFolder = databases->server().folder();
        window = std::make_unique<FrmYearfold>(options);
        if (backend == db::Backend::Postgres) {
            window->TxtServer->setText(login.server);
            window->TxtUid->setText(login.user);
        }
        window->show();
    }

    void connect() {
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QCOMPARE(boxes.last().text, QStringLiteral("Connection Established"));
        window->CmbCDB->setCurrentText(databases->current());
        window->CmbPDB->setCurrentText(databases->previous());
        window->DtpClosingDate->setValue(closing::ClosingSample::closingDate());
    }
};

} // namespace

void TstYearfold::startsAsLaidOut() {
    FIXTURE_BACKEND(backend);
    if (backend == db::Backend::Postgres)
        QSKIP("the window's first look does not depend on the server");
    FrmYearfold w({});
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Yearfold"));
    QCOMPARE(w.size(), QSize(9945 / 15, 7740 / 15));
    QCOMPARE(w.TxtUid->text(), QStringLiteral("sa"));
    QCOMPARE(w.TxtPwd->text(), QString());
    QCOMPARE(w.TxtPwd->echoMode(), QLineEdit::Password);
    QCOMPARE(w.TxtServer->text(), QStringLiteral("(local)"));
    QCOMPARE(w.CmbPDB->count(), 0);
    QCOMPARE(w.CmbCDB->count(), 0);
    QCOMPARE(w.DtpClosingDate->Value(), QDate::currentDate());
    QCOMPARE(w.DtpClosingDate->CustomFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(w.DtpClosingDate->minimumDate(), QDate(100, 1, 1));
    QCOMPARE(w.DtpClosingDate->maximumDate(), QDate(9999, 12, 31));
    QVERIFY(w.OptLastPrice->isChecked());
    QVERIFY(!w.Frame1->isVisible());
    QCOMPARE(w.Frame1->title(), QStringLiteral("Query Results"));
    QVERIFY(w.Text2->isReadOnly());
    QCOMPARE(w.LblMSG->text(), QStringLiteral("message"));
    QCOMPARE(w.LblCounter->text(), QStringLiteral("Count"));
    for (const auto& [label, text] : {std::pair{w.Label1, "User ID"},
                                      {w.Label2[0], "Password"},
                                      {w.Label3, "Server"},
                                      {w.Label2[1], "Previous Database:"},
                                      {w.Label2[2], "Current Database:"},
                                      {w.Label2[3], "Closing Date"}})
        QCOMPARE(label->text(), QLatin1String(text));
}

void TstYearfold::connectListsTheDatabases() {
    FIXTURE_BACKEND(backend);
    Window w(backend);
    // A second Connect lists every database once again, no more.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(w.window->Command2, Qt::LeftButton);
        for (QComboBox* list : {w.window->CmbCDB, w.window->CmbPDB}) {
            QStringList names;
            for (int i = 0; i < list->count(); ++i)
                names << list->itemText(i);
            QCOMPARE(names.count(w.databases->current()), 1);
            QCOMPARE(names.count(w.databases->previous()), 1);
            QCOMPARE(list->currentIndex(), 0);
        }
    }
    QCOMPARE(w.boxes.shown().size(), 2);
    QCOMPARE(w.boxes.last().text, QStringLiteral("Connection Established"));
    QCOMPARE(w.boxes.last().icon, ui::MsgIcon::None);
    if (backend == db::Backend::Sqlite)
        QCOMPARE(w.window->CmbCDB->itemText(0), QStringLiteral("current"));
}

void TstYearfold::failedConnectStaysDisconnected() {
    FIXTURE_BACKEND(backend);
    Window w(backend);
    w.connect();
    if (backend == db::Backend::Sqlite)
        w.window->TxtServer->setText(w.databases->server().folder() + QStringLiteral("/none"));
    else
        w.window->TxtUid->setText(QStringLiteral("nobody_here"));
    QTest::mouseClick(w.window->Command2, Qt::LeftButton);
    QCOMPARE(w.boxes.last().title, QStringLiteral("Error occured"));
    QCOMPARE(w.boxes.last().icon, ui::MsgIcon::Critical);
    QCOMPARE(w.window->CmbCDB->count(), 0);
    QCOMPARE(w.window->CmbPDB->count(), 0);
    QVERIFY(!w.window->ClosingConnection().isConnected());
}

void TstYearfold::currentClosesTheYear() {
    FIXTURE_BACKEND(backend);
    Window w(backend);
    w.connect();
    FrmYearfold& f = *w.window;
    QStringList seen;
    QTimer::singleShot(0, &f, [&] {
        // Inside the run, as it lets the window repaint.
        seen << f.LblMSG->text();
        for (QPushButton* b : {f.Command2, f.BtnCurrent, f.BtnPrevious, f.BtnHistory})
            if (b->isEnabled())
                seen << b->text();
        if (QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
            seen << QStringLiteral("hourglass");
        // A second run cannot start inside the first.
        f.BtnCurrent_Click();
    });
    QTest::mouseClick(f.BtnCurrent, Qt::LeftButton);
    QCOMPARE(seen,
             (QStringList{QStringLiteral("Processing Insert Stock"), QStringLiteral("hourglass")}));
    QCOMPARE(f.LblMSG->text(), QStringLiteral("Closing Completed"));
    QCOMPARE(f.LblCounter->text(), QString());
    QCOMPARE(w.boxes.last().text, QStringLiteral("Closing Completed"));
    QCOMPARE(w.boxes.last().icon, ui::MsgIcon::None);
    QCOMPARE(w.boxes.shown().size(), 2);
    QVERIFY(f.Frame1->isVisible());
    QCOMPARE(f.Text2->toPlainText(), QString());
    QVERIFY(f.BtnCurrent->isEnabled() && f.Command2->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    const auto conn = w.databases->openCurrent();
    QCOMPARE(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM OpeningInvoiceHeader")).toInt(), 4);
}

// A failure stands framed in the results box and the run says it failed;
// the cross hides the frame, and the next run shows it emptied.
void TstYearfold::failureShowsInTheResults() {
    FIXTURE_BACKEND(backend);
    Window w(backend);
    w.connect();
    w.databases->openCurrent()->execute(QStringLiteral("DROP TABLE products"));
    FrmYearfold& f = *w.window;
    QTest::mouseClick(f.BtnCurrent, Qt::LeftButton);
    const QString text = f.Text2->toPlainText();
    QVERIFY2(text.startsWith(u'\n' + QString(50, u'-') + u'\n'), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("products")), qPrintable(text));
    QCOMPARE(text.count(QString(50, u'-')), 1);
    QCOMPARE(f.LblMSG->text(), QStringLiteral("Closing Failed"));
    QCOMPARE(w.boxes.last().text, QStringLiteral("Closing Failed"));
    QCOMPARE(w.boxes.last().icon, ui::MsgIcon::Critical);

    QTest::mouseClick(f.Command4, Qt::LeftButton);
    QVERIFY(!f.Frame1->isVisible());
    QCOMPARE(f.Text2->toPlainText(), text);
    const qsizetype shown = w.boxes.shown().size();
    QTest::mouseClick(f.BtnPrevious, Qt::LeftButton);
    QVERIFY(f.Frame1->isVisible());
    QCOMPARE(f.Text2->toPlainText(), QString());
    // Previous leaves the progress message as it was, and ends without a
    // message.
    QCOMPARE(f.LblMSG->text(), QStringLiteral("Closing Failed"));
    QCOMPARE(w.boxes.shown().size(), shown);
    QCOMPARE(f.ClosingConnection().current(), w.databases->previous());
}

// History shows its groups done in the counter and ends on the customers'
// message; once Current has deleted the closed period, each side says in a
// box why it keeps its history.
void TstYearfold::historyReportsInItsLabelsAndBoxes() {
    FIXTURE_BACKEND(backend);
    Window w(backend);
    w.connect();
    FrmYearfold& f = *w.window;
    QTest::mouseClick(f.BtnHistory, Qt::LeftButton);
    QCOMPARE(f.LblMSG->text(), QStringLiteral("Customer History Completed"));
    QCOMPARE(f.LblCounter->text(), QStringLiteral("8 / 8"));
    QCOMPARE(w.boxes.shown().size(), 1);
    QTest::mouseClick(f.BtnCurrent, Qt::LeftButton);
    QTest::mouseClick(f.BtnHistory, Qt::LeftButton);
    QCOMPARE(w.boxes.shown().size(), 4);
    for (const qsizetype i : {2, 3}) {
        QVERIFY2(w.boxes.shown()[i].text.contains(QLatin1String("is kept as it was")),
                 qPrintable(w.boxes.shown()[i].text));
        QCOMPARE(w.boxes.shown()[i].icon, ui::MsgIcon::None);
    }
    QCOMPARE(f.Text2->toPlainText(), QString());
}

QTEST_MAIN(TstYearfold)
#include "tst_yearfold.moc"
