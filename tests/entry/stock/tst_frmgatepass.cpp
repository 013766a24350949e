// The gate pass window as a user drives it, on both backends: a gate pass
// typed, saved, printed and read back; the stock ceiling and the line row;
// the branch limit; the save checks in their order; the number clash with a
// second user; remove.
#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/report/RptReportViewer.h"
#include "core/search/SchArea.h"
#include "core/search/SchPrint.h"
#include "core/search/SchStaff.h"
#include "core/state/Declarations.h"
#include "entry/Forms.h"
#include "entry/stock/FrmGatePass.h"
#include "entry/stock/SchGatePass.h"
#include "report/PrintTarget.h"
#include "report/Report.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/WindowDriver.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "urdu/UrduFont.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

using dealdesk::FrmGatePass;
using Driver = fixtures::WindowDriver<FrmGatePass>;
using fixtures::Documents;
using fixtures::MasterData;

namespace {

int count(db::Connection& conn, const QString& sql, const db::Params& params = {}) {
    return conn.scalar(sql, params).toInt();
}

// One line typed into the line row; Enter out of the last box takes it.
void typeLine(Driver& s, const QString& product, const QString& outNew, const QString& returnOld,
              const QString& returnNew) {
    FrmGatePass& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtProductID);
    s.type(product);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtOutNewProducts);
    s.type(outNew);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtReturnOldProducts);
    s.type(returnOld);
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtReturnNewProducts);
    s.type(returnNew);
    s.enter();
}

// The header of a sale gate pass of branch 1, typed from the driver box on.
void typeHeader(Driver& s) {
    FrmGatePass& w = s.current();
    QCOMPARE(w.focus().activeControl(), w.TxtDriverCode);
    s.type(QStringLiteral("D01"));
    s.enter();
    s.type(QStringLiteral("R02"));
    s.enter();
    s.type(QStringLiteral("k12"));
    s.enter();
    QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
    s.type(QStringLiteral("1"));
    s.enter();
}

// Two lines: 101 (stock 10 in branch 1) and 102 at its whole stock of 5.
void typeGatePass(Driver& s) {
    typeHeader(s);
    typeLine(s, QStringLiteral("101"), QStringLiteral("3"), QStringLiteral("1"), QString());
    typeLine(s, QStringLiteral("102"), QStringLiteral("5"), QString(), QStringLiteral("2"));
}

// Opens a gate pass through Open, the search answered by hand.
void openGatePass(Driver& s, std::int32_t id) {
    s.modal.then([id](QWidget* window) {
        auto* search = qobject_cast<dealdesk::SchGatePass*>(window);
        QVERIFY(search);
        search->ParaOutGatePassID = id;
        search->hide();
    });
    s.key(Qt::Key_O, Qt::ControlModifier);
}

QString gridCell(const ui::LineGrid* grid, int row, const char* key) {
    return grid->model()->index(row, grid->columnIndex(QString::fromLatin1(key))).data().toString();
}

void addSavedGatePass(db::Connection& conn, int id) {
    Documents::addGatePass(conn, id, QDate::currentDate(), 1, QStringLiteral("K12"),
                           QStringLiteral("D01"), {{QStringLiteral("101"), 2, 0, 0}});
}

enum class Setup { NoNumber, Opened, Posted, DateWindow, BranchAndArea, Area, NoLines };

} // namespace

Q_DECLARE_METATYPE(Setup)

class TstFrmGatePass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urdu::registerFont(); }
    void initTestCase_data() { fixtures::addBackendRows(); }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_dir->filePath(QStringLiteral("settings")));
        QSettings settings;
        settings.clear();
        settings.setValue(QLatin1String(report::PrintTarget::PdfFolderKey), printsFolder());
    }

    void typedSavedPrintedAndReadBack() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmGatePass& w = s.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Gate Pass"));
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("1"));
        QCOMPARE(w.DtpDate->Value(), QDate::currentDate());
        QVERIFY(w.OptSale->isChecked());
        QVERIFY(w.BtnOpen->isEnabled() && w.BtnClear->isEnabled());
        QVERIFY(!w.BtnSave->isEnabled() && !w.BtnDelete->isEnabled() && !w.BtnPrint->isEnabled());
        QVERIFY(!w.LblStock->isVisibleTo(&w));

        typeGatePass(s);
        QCOMPARE(w.TxtAreaCode->Text(), QStringLiteral("K12")); // proper case once left
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(gridCell(w.Grid, 1, "ID"), QStringLiteral("102"));
        QCOMPARE(gridCell(w.Grid, 1, "Name"), MasterData::productName(QStringLiteral("102")));
        QCOMPARE(gridCell(w.Grid, 2, "ID").trimmed(), QString());

        // Yes to the print question: every copy goes to the printer.
        s.boxes.answer(ui::MsgAnswer::Yes);
        s.modal.then([](QWidget* window) {
            auto* copies = qobject_cast<core::SchPrint*>(window);
            QVERIFY(copies);
            QVERIFY(copies->Option4()->isVisibleTo(copies));
            QCOMPARE(copies->ParaOutPrint, QStringLiteral("B"));
            copies->Select();
        });
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(s.boxes.last().text, QStringLiteral("Do you want to print this GatePass"));
        QCOMPARE(prints().size(), 3);
        auto report = core::RptReportViewer::shared().Report();
        QCOMPARE(report->parameterField(1).value.toString(), QStringLiteral("3"));
        QCOMPARE(report->paperOrientation(), report::PaperOrientation::Portrait);
        QCOMPARE(report->printerSelection().port, QStringLiteral("LPT1"));
        const report::RenderedDocument doc = report->render();
        QCOMPARE(doc.allTexts(QStringLiteral("FldProductID")),
                 (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
        QCOMPARE(doc.allTexts(QStringLiteral("TxtType")), QStringList{QStringLiteral("Sale")});
        QCOMPARE(doc.allTexts(QStringLiteral("FldCopy")), QStringList{QStringLiteral("3")});

        // The window turns to the next gate pass.
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("2"));
        QCOMPARE(w.TxtDriverCode->Text(), QString());
        QCOMPARE(w.Grid->rowCount(), 1);

        db::Connection& c = s.conn();
        db::Recordset h =
            c.execute(QStringLiteral("SELECT * FROM GatePassHeader WHERE GatePassID = 1"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.date(QStringLiteral("GatePassDate")), QDate::currentDate());
        QCOMPARE(h.text(QStringLiteral("DriverCode")), QStringLiteral("D01"));
        QCOMPARE(h.text(QStringLiteral("ReceivingCode")), QStringLiteral("R02"));
        QCOMPARE(h.text(QStringLiteral("AreaCode")), QStringLiteral("K12"));
        QCOMPARE(h.integer(QStringLiteral("BranchCode")), 1);
        QCOMPARE(h.integer(QStringLiteral("Sale")), 1);
        QCOMPARE(h.integer(QStringLiteral("Supply")) + h.integer(QStringLiteral("Order")), 0);
        QCOMPARE(h.integer(QStringLiteral("isPosted")), 0);
        QCOMPARE(h.integer(QStringLiteral("UserNo")), 3);
        QVERIFY(h.value(QStringLiteral("EntryDate")).toDateTime().isValid());
        db::Recordset lines = c.execute(
            QStringLiteral("SELECT * FROM GatePassBody WHERE GatePassID = 1 ORDER BY ProductID"));
        QCOMPARE(lines.recordCount(), 2);
        QCOMPARE(lines.number(QStringLiteral("OutNewProducts")), 3.0);
        QCOMPARE(lines.number(QStringLiteral("ReturnOldProducts")), 1.0);
        QVERIFY(lines.isNull(QStringLiteral("ReturnNewProducts")));
        lines.moveNext();
        QCOMPARE(lines.number(QStringLiteral("OutNewProducts")), 5.0);
        QVERIFY(lines.isNull(QStringLiteral("ReturnOldProducts")));
        QCOMPARE(lines.number(QStringLiteral("ReturnNewProducts")), 2.0);

        // Read back through Open.
        openGatePass(s, 1);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("1"));
        QCOMPARE(w.TxtDriverCode->Text(), QStringLiteral("D01"));
        QVERIFY(!w.TxtDriverName->Text().isEmpty());
        QVERIFY(!w.TxtReceivingName->Text().isEmpty());
        QCOMPARE(w.TxtAreaName->Text(), MasterData::areaName(QStringLiteral("K12")));
        QCOMPARE(w.TxtBranchName->Text(), MasterData::branchName(1));
        QVERIFY(w.OptSale->isChecked());
        QCOMPARE(w.Grid->rowCount(), 3);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        QVERIFY(w.BtnPrint->isEnabled() && w.BtnDelete->isEnabled() && !w.BtnSave->isEnabled());
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    // New goods out of a new line stop at the stock shown: above it the box
    // keeps the focus without a word, equal passes. The same product twice is
    // refused; Remove This Row takes a line from the grid and the batch.
    void lineRow() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmGatePass& w = s.open();
        typeHeader(s);
        s.type(QStringLiteral("101"));
        s.enter();
        QVERIFY(w.LblStock->isVisibleTo(&w));
        QCOMPARE(w.LblStock->text(), QStringLiteral("10"));
        s.type(QStringLiteral("11"));
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtOutNewProducts);
        QVERIFY(s.boxes.shown().isEmpty());
        w.TxtOutNewProducts->SetText(QString());
        s.type(QStringLiteral("10"));
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtReturnOldProducts);
        s.enter();
        s.enter();
        QCOMPARE(w.LineBatch().recordCount(), 1);

        s.boxes.answer(ui::MsgAnswer::Ok);
        typeLine(s, QStringLiteral("101"), QStringLiteral("1"), QString(), QString());
        QCOMPARE(s.boxes.last().text, QStringLiteral("The Record Already Exist"));
        QCOMPARE(w.TxtProductID->Text(), QString());
        QCOMPARE(w.LineBatch().recordCount(), 1);
        // The refused product's stock goes with it.
        QVERIFY(!w.LblStock->isVisibleTo(&w));
        QVERIFY(!w.LblCaption->isVisibleTo(&w));

        // A chosen line comes back with its product locked, and its out
        // quantity may then go above the stock.
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        s.enter();
        QVERIFY(!w.LineIsNew());
        QVERIFY(!w.TxtProductID->Enabled());
        QCOMPARE(w.focus().activeControl(), w.TxtReturnOldProducts);
        s.focusTo(w.TxtOutNewProducts);
        w.TxtOutNewProducts->SetText(QString());
        s.type(QStringLiteral("12"));
        s.enter();
        s.enter();
        s.enter();
        QCOMPARE(gridCell(w.Grid, 0, "OutNewProducts"), QStringLiteral("12"));
        QVERIFY(w.LineIsNew());
        QVERIFY(w.TxtProductID->Enabled());

        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.LineBatch().recordCount(), 0);
        QCOMPARE(w.Grid->rowCount(), 1);
        QVERIFY(s.boxes.unexpected().isEmpty());
    }

    // A user of branch 1 cannot take an area of branch 2: the area search
    // opens limited to branch 1, and closing it keeps the focus in the box.
    void branchLimit() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::Memory,
                 [](rights::ScriptedRights& r) { r.branchCode = QStringLiteral("1"); });
        FrmGatePass& w = s.open();
        s.focusTo(w.TxtAreaCode);
        s.type(QStringLiteral("M03"));
        QString limit;
        s.modal.then([&limit](QWidget* window) {
            auto* search = qobject_cast<core::SchArea*>(window);
            QVERIFY(search);
            limit = search->ParaInBranchCode;
            search->Close();
        });
        s.enter();
        QCOMPARE(s.modal.shownCount(), 1);
        QCOMPARE(limit, QStringLiteral("1"));
        QCOMPARE(w.focus().activeControl(), w.TxtAreaCode);
        QCOMPARE(w.TxtAreaName->Text(), QString());
        w.TxtAreaCode->SetText(QString());
        s.type(QStringLiteral("K12"));
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
        s.type(QStringLiteral("2"));
        s.modal.then(fixtures::cancel());
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
        QCOMPARE(w.TxtBranchID->Text(), QString());
    }

    // Each check of Save in its turn, with its message; nothing is written.
    void saveChecks_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no number")
            << Setup::NoNumber
            << QStringLiteral("This Gate Pass has no valid ID. A new Gate Pass ID has been "
                              "generated. Please try again")
            << QStringLiteral("Alert");
        QTest::newRow("opened, no modify right")
            << Setup::Opened << QStringLiteral("You are not authorized to modify a record")
            << QStringLiteral("Error");
        QTest::newRow("posted, change not allowed") << Setup::Posted << QString() << QString();
        QTest::newRow("date window")
            << Setup::DateWindow
            << QStringLiteral("You are not authorized to add a record in this Date.")
            << QStringLiteral("Information");
        QTest::newRow("branch before area")
            << Setup::BranchAndArea << QStringLiteral("Enter Branch Code.")
            << QStringLiteral("Gate Pass");
        QTest::newRow("area") << Setup::Area << QStringLiteral("Enter Area Code.")
                              << QStringLiteral("Gate Pass");
        QTest::newRow("no lines") << Setup::NoLines
                                  << QStringLiteral("Enter atleast one product to save")
                                  << QStringLiteral("Alert");
    }
    void saveChecks() {
        FIXTURE_BACKEND(backend);
        QFETCH(Setup, setup);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Each setup also fails the checks after its own, where it can: the
        // first refusal is the only one shown. User 1 may save in 2024 only.
        Driver s(
            backend, fixtures::TestDatabase::Storage::Memory, [setup](rights::ScriptedRights& r) {
                if (setup == Setup::DateWindow || setup == Setup::Opened || setup == Setup::Posted)
                    r.userNumber = 1;
            });
        db::Connection& c = s.conn();
        FrmGatePass& w = s.open();
        if (setup == Setup::Opened || setup == Setup::Posted) {
            addSavedGatePass(c, 5);
            if (setup == Setup::Posted)
                c.execute(QStringLiteral("UPDATE GatePassHeader SET isPosted = 1"));
            openGatePass(s, 5);
            s.focusTo(w.TxtReceivingCode);
            s.type(QStringLiteral("R02"));
            w.TxtAreaCode->SetText(QString());
        } else if (setup == Setup::NoLines) {
            typeHeader(s);
        } else {
            typeGatePass(s);
            if (setup == Setup::NoNumber)
                w.TxtGatePassID->SetText(QString()); // the next-number query failed
            if (setup == Setup::BranchAndArea || setup == Setup::DateWindow)
                w.TxtBranchID->SetText(QString());
            if (setup == Setup::BranchAndArea || setup == Setup::Area)
                w.TxtAreaCode->SetText(QString());
        }
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        const int headers = count(c, QStringLiteral("SELECT COUNT(*) FROM GatePassHeader"));
        s.boxes.clear();
        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        if (text.isEmpty()) {
            QVERIFY(s.boxes.shown().isEmpty());
            QVERIFY(s.rights.calls.contains(QStringLiteral("AskPostedChange")));
        } else {
            QCOMPARE(s.boxes.shown().size(), 1);
            QCOMPARE(s.boxes.last().text, text);
            QCOMPARE(s.boxes.last().title, title);
        }
        if (setup == Setup::BranchAndArea)
            QCOMPARE(w.focus().activeControl(), w.TxtBranchID);
        if (setup == Setup::NoNumber)
            QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("1"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM GatePassHeader")), headers);
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM GatePassHeader WHERE "
                                         "ReceivingCode IS NOT NULL")),
                 0);
    }

    // An opened gate pass saved again by a user with the modify right: its
    // first stamps stay, the saving user is written, a line taken out goes
    // and a line added comes in.
    void savingAnOpenedGatePass() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        s.rights.modifyKeys = {QStringLiteral("MniGatePass")};
        db::Connection& c = s.conn();
        addSavedGatePass(c, 5);
        const QDateTime entered =
            c.scalar(QStringLiteral("SELECT EntryDate FROM GatePassHeader")).toDateTime();
        FrmGatePass& w = s.open();
        openGatePass(s, 5);
        s.focusTo(w.Grid);
        w.Grid->setCurrentRow(0);
        w.mniRemoveRow->trigger();
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        // Still in the table until the save.
        QCOMPARE(count(c, QStringLiteral("SELECT COUNT(*) FROM GatePassBody")), 1);
        s.key(Qt::Key_Escape);
        typeLine(s, QStringLiteral("102"), QStringLiteral("1"), QString(), QString());
        s.focusTo(w.TxtReceivingCode);
        s.type(QStringLiteral("R02"));
        s.boxes.answer(ui::MsgAnswer::No);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.GetMode(), core::Mode::New);
        db::Recordset h = c.execute(QStringLiteral("SELECT * FROM GatePassHeader"));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.value(QStringLiteral("EntryDate")).toDateTime(), entered);
        QCOMPARE(h.integer(QStringLiteral("UserNo")), 3);
        QCOMPARE(h.text(QStringLiteral("ReceivingCode")), QStringLiteral("R02"));
        QVERIFY(h.integer(QStringLiteral("Supply")) == 1 && h.integer(QStringLiteral("Sale")) == 0);
        db::Recordset lines = c.execute(QStringLiteral("SELECT * FROM GatePassBody"));
        QCOMPARE(lines.recordCount(), 1);
        QCOMPARE(lines.text(QStringLiteral("ProductID")), QStringLiteral("102"));
        QCOMPARE(lines.integer(QStringLiteral("GatePassID")), 5);
    }

    // Another user saves the number on screen first: the window says so,
    // shows a fresh number and keeps its lines, and the next save writes
    // them under it without touching the other user's gate pass.
    void numberClashWithAnotherUser() {
        FIXTURE_BACKEND(backend);
        Driver s(backend, fixtures::TestDatabase::Storage::File);
        FrmGatePass& w = s.open();
        typeGatePass(s);
        std::unique_ptr<db::Connection> other = s.db.openAnother();
        addSavedGatePass(*other, 1);

        s.boxes.answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.last().text,
                 QStringLiteral("This Gate Pass ID already exists. A new Gate Psss ID. has been "
                                "generated. Please try again"));
        QCOMPARE(s.boxes.last().icon, ui::MsgIcon::Critical);
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("2"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        QCOMPARE(w.LineBatch().recordCount(), 2);
        QVERIFY(s.rights.calls.filter(QStringLiteral("HasMenuRight")).isEmpty());

        s.boxes.answer(ui::MsgAnswer::No); // no print
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM GatePassBody WHERE "
                                              "GatePassID = 2")),
                 2);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM GatePassBody WHERE "
                                              "GatePassID = 1")),
                 1);
        QCOMPARE(count(*other, QStringLiteral("SELECT COUNT(*) FROM GatePassHeader WHERE "
                                              "GatePassID = 1 AND ReceivingCode IS NULL")),
                 1);
    }

    // The copies chosen decide the prints: one copy, or none when the copies
    // window is closed.
    void printCopies_data() {
        QTest::addColumn<int>("choice"); // 2: copy two; 0: closed
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("lastCopy");
        QTest::newRow("copy two") << 2 << 1 << QStringLiteral("2");
        QTest::newRow("closed") << 0 << 0 << QString();
    }
    void printCopies() {
        FIXTURE_BACKEND(backend);
        QFETCH(int, choice);
        QFETCH(int, files);
        QFETCH(QString, lastCopy);
        Driver s(backend);
        addSavedGatePass(s.conn(), 7);
        FrmGatePass& w = s.open();
        openGatePass(s, 7);
        s.modal.then([choice](QWidget* window) {
            auto* copies = qobject_cast<core::SchPrint*>(window);
            QVERIFY(copies);
            if (choice == 2) {
                copies->Option2()->click();
                copies->Select();
            } else {
                copies->Close();
            }
        });
        s.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(prints().size(), files);
        if (files > 0)
            QCOMPARE(core::RptReportViewer::shared().Report()->parameterField(1).value.toString(),
                     lastCopy);
        QCOMPARE(w.GetMode(), core::Mode::Opened);
        QVERIFY(s.boxes.shown().isEmpty());
    }

    void remove_data() {
        QTest::addColumn<bool>("deleteRight");
        QTest::newRow("with the delete right") << true;
        QTest::newRow("without it") << false;
    }
    void remove() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, deleteRight);
        Driver s(backend);
        if (deleteRight)
            s.rights.deleteKeys = {QStringLiteral("MniGatePass")};
        addSavedGatePass(s.conn(), 9);
        FrmGatePass& w = s.open();
        openGatePass(s, 9);
        s.boxes.answer(ui::MsgAnswer::Yes).answer(ui::MsgAnswer::Ok);
        s.key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(s.boxes.shown().first().text,
                 QStringLiteral("Do you want to remove this record?"));
        const int left = count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM GatePassHeader")) +
                         count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM GatePassBody"));
        if (deleteRight) {
            QCOMPARE(left, 0);
            QCOMPARE(w.GetMode(), core::Mode::New);
            QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("1"));
        } else {
            QCOMPARE(s.boxes.last().text,
                     QStringLiteral("You are not authorized to Delete a record"));
            QCOMPARE(left, 2);
            QCOMPARE(w.GetMode(), core::Mode::Opened);
        }
    }

    // A gate pass removed after it was listed: the window says so and
    // shows a new gate pass, not the one it showed before.
    void openedMeanwhileRemoved() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        addSavedGatePass(s.conn(), 3);
        FrmGatePass& w = s.open();
        openGatePass(s, 3);
        s.conn().execute(QStringLiteral("DELETE FROM GatePassBody"));
        s.conn().execute(QStringLiteral("DELETE FROM GatePassHeader"));
        s.boxes.answer(ui::MsgAnswer::Ok);
        openGatePass(s, 3);
        QCOMPARE(s.boxes.shown().size(), 1);
        QCOMPARE(w.GetMode(), core::Mode::New);
        QCOMPARE(w.TxtDriverCode->Text(), QString());
        QCOMPARE(w.Grid->rowCount(), 1);
        QCOMPARE(w.TxtGatePassID->Text(), QStringLiteral("1"));
    }

    // Tab enters the chosen type; F1 opens a code's search; Down goes from
    // the product to the grid and Esc back to a new line; F12 goes to Save.
    void keys() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmGatePass& w = s.open();
        s.focusTo(w.DtpDate);
        s.key(Qt::Key_Tab);
        QCOMPARE(w.focus().activeControl(), w.OptSale);
        QCOMPARE(w.Label12->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
        s.focusTo(w.TxtDriverCode);
        core::StaffKind kind = core::StaffKind::Any;
        s.modal.then([&kind](QWidget* window) {
            kind = qobject_cast<core::SchStaff*>(window)->ParaInStr.kind;
            fixtures::choose(QStringLiteral("D01"))(window);
        });
        s.key(Qt::Key_F1);
        QCOMPARE(kind, core::StaffKind::FieldWorkers);
        QCOMPARE(w.TxtDriverCode->Text(), QStringLiteral("D01"));
        QCOMPARE(w.focus().activeControl(), w.TxtReceivingCode);
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        s.enter();
        s.type(QStringLiteral("K12"));
        s.enter();
        s.type(QStringLiteral("1"));
        s.enter();
        // 103 has no stock in branch 1: not found, emptied, its search opens.
        s.modal.then(fixtures::cancel());
        s.type(QStringLiteral("103"));
        s.enter();
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        QCOMPARE(w.TxtProductID->Text(), QString());
        QVERIFY(!w.LblStock->isVisibleTo(&w));
        typeLine(s, QStringLiteral("101"), QStringLiteral("1"), QString(), QString());
        s.key(Qt::Key_Down);
        QVERIFY(w.GridHasFocus());
        QVERIFY(!w.TxtProductID->Enabled());
        w.Grid->setCurrentRow(0);
        s.settle();
        QCOMPARE(w.TxtProductID->Text(), QStringLiteral("101"));
        s.key(Qt::Key_Escape);
        QCOMPARE(w.focus().activeControl(), w.TxtProductID);
        QVERIFY(w.TxtProductID->Enabled());
        QCOMPARE(w.TxtProductID->Text(), QString());
        QVERIFY(w.LineIsNew());
        QCOMPARE(w.Grid->currentRow(), 1);
        s.key(Qt::Key_F12);
        QCOMPARE(w.focus().activeControl(), w.BtnSave);
    }

    // A code typed over a shown one and not yet checked is checked by Ctrl+S
    // before anything is saved.
    void ctrlSChecksTheCodeBeingTyped() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        FrmGatePass& w = s.open();
        typeGatePass(s);
        s.focusTo(w.TxtDriverCode);
        w.TxtDriverCode->SetText(QString());
        s.type(QStringLiteral("ZZ9"));
        s.modal.then(fixtures::cancel()); // the unknown code opens its search
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.modal.shownCount(), 1);
        QVERIFY(s.boxes.shown().isEmpty());
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM GatePassHeader")), 0);
        QCOMPARE(s.focusedControl(), w.TxtDriverCode);
    }

    void viewOnlyRefusesSaveAndRemove() {
        FIXTURE_BACKEND(backend);
        Driver s(backend);
        core::Declarations::StoreServerFlag(true);
        s.rights.allRights = true;
        addSavedGatePass(s.conn(), 4);
        FrmGatePass& w = s.open();
        QVERIFY(!w.BtnSave->isVisibleTo(&w) && !w.BtnDelete->isVisibleTo(&w));
        openGatePass(s, 4);
        w.BtnDelete_Click();
        s.focusTo(w.TxtReceivingCode);
        s.type(QStringLiteral("R02"));
        QCOMPARE(w.GetMode(), core::Mode::Changed);
        w.BtnSave_Click();
        QCOMPARE(count(s.conn(), QStringLiteral("SELECT COUNT(*) FROM GatePassHeader WHERE "
                                                "ReceivingCode IS NULL")),
                 1);
        QVERIFY(s.boxes.shown().isEmpty());
        // Closing with the hidden Save enabled still asks; No keeps the window.
        s.boxes.answer(ui::MsgAnswer::No);
        w.close();
        QCOMPARE(s.boxes.last().text, QStringLiteral("Are you sure to close without save?"));
        QVERIFY(w.isVisible());
    }

    // The menu program's opener: a new window on each call, without an owner.
    void openerGivesANewWindowEachCall() {
        Driver s;
        dealdesk::Forms forms;
        forms.GatePassForm();
        forms.GatePassForm();
        QList<FrmGatePass*> opened;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<FrmGatePass*>(w))
                opened << f;
        }
        QCOMPARE(opened.size(), 2);
        for (FrmGatePass* f : std::as_const(opened)) {
            QVERIFY(f->isVisible() && !f->parentWidget());
            QCOMPARE(f->windowTitle(), QStringLiteral("Gate Pass"));
            delete f;
        }
        QVERIFY(dealdesk::Forms::availableOpeners().contains(QStringLiteral("GatePassForm")));
    }

private:
    QString printsFolder() const { return m_dir->filePath(QStringLiteral("prints")); }
    QStringList prints() const {
        return QDir(printsFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(TstFrmGatePass)
#include "tst_frmgatepass.moc"
