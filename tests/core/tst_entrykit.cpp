// The entry window kit's own rules, apart from any one window: the header
// binding's round trip on both backends, a code row limited to the user's
// branch, the save checks, typing marking a change, and the look a row
// gives its control.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/HeaderRecord.h"
#include "db/Transaction.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/DatePicker.h"
#include "ui/FrameWindow.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString Table = QStringLiteral("InsCustomerHeader");
const QString Key = QStringLiteral("InsCustomerID");

// An entry window with a box that marks changes, one whose change counts
// only through its lookup, a date, and a Save that the changed mode enables.
class Typed final : public core::EntryWindow {
public:
    Typed() {
        using K = core::ControlKind;
        core::layOut(*this, this,
                     {
                         {.kind = K::Txt,
                          .slot = &marks,
                          .name = "TxtMarks",
                          .at = {300, 300, 1500},
                          .tabIndex = 0},
                         {.kind = K::Txt,
                          .slot = &lookupOnly,
                          .name = "TxtLookupOnly",
                          .at = {300, 900, 1500},
                          .tabIndex = 1,
                          .marksChange = false},
                         {.kind = K::UTxt,
                          .slot = &urdu,
                          .name = "TxtUrdu",
                          .at = {300, 1500, 1500},
                          .tabIndex = 2},
                     });
        using M = core::InMode;
        addButtons({{&save, "BtnSave", "Save", 300, 3, true, [] {}, M::Off, M::On, M::Off, 0,
                     core::KeyWhen::VisibleAndEnabled, core::ButtonRole::Save}});
        SetMode(core::Mode::New);
        entered.clear();
    }

    void modeEntered(core::Mode mode) override { entered.append(mode); }

    inkfield::Txt* marks = nullptr;
    inkfield::Txt* lookupOnly = nullptr;
    inkfield::UTxt* urdu = nullptr;
    QPushButton* save = nullptr;
    QList<core::Mode> entered;
};

QWidget* boxOf(Typed& w, const QString& name) {
    return w.findChild<QWidget*>(name);
}

} // namespace

class TstEntryKit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { fixtures::addBackendRows(); }

    // Filling the controls from a header and writing them back changes
    // nothing: every way of binding reads what it writes.
    void headerBindingRoundTrip() {
        FIXTURE_BACKEND(backend);
        fixtures::TestDatabase db(backend);
        db::Connection& conn = db.connection();
        const QString id =
            fixtures::Documents::addAccount(conn, {.areaCode = QStringLiteral("K12"),
                                                   .cardNo = QStringLiteral("45"),
                                                   .name = fixtures::glyphs("\xC7\xE1\xED a"),
                                                   .saleDate = QDate(2024, 3, 1),
                                                   .lines = {{.productId = QStringLiteral("101"),
                                                              .price = 1234.5,
                                                              .qty = 1,
                                                              .engineNo = QString(),
                                                              .chasisNo = QString()}},
                                                   .old = false});
        conn.execute(QStringLiteral("UPDATE InsCustomerHeader SET DOB = ?, PromiseDate = 5, "
                                    "NICNew = NULL, FStaffID = NULL, SectorID = NULL, "
                                    "MonthlyInstallment = 99.25 WHERE InsCustomerID = ?"),
                     {QDate(1990, 5, 1), id});

        QWidget page;
        auto* area = new inkfield::Txt(&page);
        auto* card = new inkfield::Txt(&page);
        auto* name = new inkfield::UTxt(&page);
        auto* nic = new inkfield::Txt(&page);
        auto* franchiser = new inkfield::Txt(&page);
        auto* sector = new inkfield::Txt(&page);
        auto* promise = new inkfield::Txt(&page);
        auto* installment = new inkfield::Txt(&page);
        auto* total = new inkfield::Txt(&page);
        auto* saleDate = new ui::DatePicker(&page);
        auto* dob = new ui::DatePicker(&page);
        auto* sale = new QRadioButton(&page);
        auto* old = new QRadioButton(&page);
        using B = core::Bind;
        const core::HeaderBinding binding({
            {area, QStringLiteral("AreaCode"), B::Code},
            {card, QStringLiteral("CardNo"), B::UpperCode},
            {name, QStringLiteral("Name"), B::Text},
            {nic, QStringLiteral("NICNew"), B::TextOrNull},
            {franchiser, QStringLiteral("FStaffID"), B::CodeOrNull},
            {sector, QStringLiteral("SectorID"), B::Whole},
            {promise, QStringLiteral("PromiseDate"), B::Whole},
            {installment, QStringLiteral("MonthlyInstallment"), B::Number},
            {total, QStringLiteral("TotalAmount"), B::Number},
            {saleDate, QStringLiteral("SaleDate"), B::Date},
            {dob, QStringLiteral("DOB"), B::DateOrToday},
            {sale, QStringLiteral("Sale"), B::Flag},
            {old, QStringLiteral("Old"), B::Flag},
        });

        const QVariantHash before = core::DocumentSave::snapshot(conn, Table, {Key}, {id});
        db::Recordset rs = conn.execute(QStringLiteral("SELECT * FROM InsCustomerHeader "
                                                       "WHERE InsCustomerID = ?"),
                                        {id});
        binding.fill(rs);
        QCOMPARE(total->Text(), QStringLiteral("1234.5"));
        QCOMPARE(promise->Text(), QStringLiteral("5"));
        QVERIFY(sale->isChecked() && !old->isChecked());
        {
            db::Transaction tx(conn);
            db::HeaderRecord h(conn, Table, {Key}, {id});
            binding.write(h);
            h.update();
            h.close();
            tx.commit();
        }
        QCOMPARE(core::DocumentSave::snapshot(conn, Table, {Key}, {id}), before);
    }

    // A save of an opened document raises its save counter, so a save that
    // changed only lines refuses a window that loaded before it; a line key
    // taken meanwhile is told in words. A refused save writes nothing.
    void saveCounter_data() {
        QTest::addColumn<bool>("linesSavedMeanwhile");
        QTest::addColumn<bool>("lineTaken");
        QTest::addColumn<QString>("refusal"); // empty: saved
        QTest::newRow("saved") << false << false << QString();
        QTest::newRow("lines saved meanwhile")
            << true << false << QString::fromLatin1(core::ChangedMeanwhile);
        QTest::newRow("line key taken")
            << false << true << QString::fromLatin1(core::LineSavedMeanwhile);
    }
    void saveCounter() {
        FIXTURE_BACKEND(backend);
        QFETCH(bool, linesSavedMeanwhile);
        QFETCH(bool, lineTaken);
        QFETCH(QString, refusal);
        fixtures::TestDatabase db(backend);
        db::Connection& conn = db.connection();
        rights::ScriptedRights rights;
        rights.userNumber = 3;
        rights.modifyKeys = {QStringLiteral("MniStockIn")};
        core::Declarations::reset();
        core::Declarations::StoreConnection(&conn);
        core::Declarations::StoreSecurity(&rights);
        ui::ScriptedMessageBoxes boxes;
        core::EntryWindow window;
        const QString table = QStringLiteral("StockInHeader");
        const QStringList key = {QStringLiteral("StockID")};
        fixtures::Documents::addStockIn(conn, 901, QDate(2024, 3, 1), 1,
                                        {{QStringLiteral("101"), 1, 1}});
        auto lines = [&] {
            return conn
                .scalar(QStringLiteral("SELECT COUNT(*) FROM StockInBody WHERE StockID = 901"))
                .toInt();
        };
        auto counter = [&] {
            return conn
                .scalar(QStringLiteral("SELECT SaveCount FROM StockInHeader WHERE StockID = 901"))
                .toInt();
        };
        QCOMPARE(counter(), 0);

        core::DocumentSave save;
        save.window = &window;
        save.menuKey = QStringLiteral("MniStockIn");
        save.table = table;
        save.keyColumns = key;
        save.key = {901};
        save.isNew = false;
        save.loaded = core::DocumentSave::snapshot(conn, table, key, {901});
        std::optional<QVariantHash> kept;
        save.keptAs = &kept;
        const QString product = lineTaken ? QStringLiteral("101") : QStringLiteral("102");
        save.lines = [product](db::Connection& c) {
            c.execute(QStringLiteral("INSERT INTO StockInBody (StockID, ProductID, Qty) "
                                     "VALUES (901, ?, 1)"),
                      {product});
        };
        if (linesSavedMeanwhile) {
            // Another window's save that changed only a line.
            core::DocumentSave other = save;
            other.loaded = core::DocumentSave::snapshot(conn, table, key, {901});
            other.keptAs = nullptr;
            other.lines = [](db::Connection& c) {
                c.execute(QStringLiteral("UPDATE StockInBody SET Qty = 5 WHERE StockID = 901"));
            };
            QVERIFY(other.run());
            QCOMPARE(counter(), 1);
        }
        const int linesBefore = lines();
        const int counterBefore = counter();

        QCOMPARE(save.run(), refusal.isEmpty());
        QVERIFY(!conn.inTransaction());
        if (refusal.isEmpty()) {
            QVERIFY(boxes.shown().isEmpty());
            QCOMPARE(counter(), counterBefore + 1);
            QCOMPARE(lines(), linesBefore + 1);
            QCOMPARE(kept, std::optional(core::DocumentSave::snapshot(conn, table, key, {901})));
        } else {
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.last().text, refusal);
            QCOMPARE(counter(), counterBefore);
            QCOMPARE(lines(), linesBefore);
            QVERIFY(!kept);
        }
        core::Declarations::reset();
    }

    // A code row limited to the user's branch finds only that branch's
    // rows, unless the user sees every branch; a miss empties what the row
    // says.
    void codeRowOfTheUsersBranch_data() {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("own branch") << "1"
                                    << "K12" << true;
        QTest::newRow("other branch") << "1"
                                      << "M03" << false;
        QTest::newRow("every branch") << "0"
                                      << "M03" << true;
        QTest::newRow("unknown code") << "0"
                                      << "X99" << false;
    }
    void codeRowOfTheUsersBranch() {
        FIXTURE_BACKEND(backend);
        QFETCH(QString, branch);
        QFETCH(QString, code);
        QFETCH(bool, found);
        fixtures::TestDatabase db(backend);
        rights::ScriptedRights rights;
        rights.branchCode = branch;
        core::Declarations::reset();
        core::Declarations::StoreConnection(&db.connection());
        core::Declarations::StoreSecurity(&rights);
        ui::FrameWindow window(ui::FrameKind::Entry);
        auto* codeBox = new inkfield::Txt(&window);
        auto* nameBox = new inkfield::UTxt(&window);
        auto* other = new inkfield::Txt(&window);
        core::CodeRow row(
            window, {.code = codeBox,
                     .name = nameBox,
                     .nameSql = QStringLiteral("SELECT AreaName FROM Areas WHERE AreaCode = ?"),
                     .nameColumn = QStringLiteral("AreaName"),
                     .branchColumn = QStringLiteral("BranchCode"),
                     .emptiedWhenMissing = {codeBox, other}});
        codeBox->SetText(code + QStringLiteral(" "));
        nameBox->SetText(QStringLiteral("stale"));
        other->SetText(QStringLiteral("x"));
        QCOMPARE(row.Lookup(core::LookupMode::Typed), found);
        QCOMPARE(nameBox->Text(), found ? fixtures::MasterData::areaName(code) : QString());
        QCOMPARE(codeBox->Text().isEmpty(), !found);
        QCOMPARE(other->Text().isEmpty(), !found);
        core::Declarations::reset();
    }

    void numberAboveZero_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("blank") << "" << false;
        QTest::newRow("no number") << "abc" << false;
        QTest::newRow("below zero") << "-3" << false;
        QTest::newRow("a fraction") << "0.01" << true;
        QTest::newRow("leading number") << "12ab" << true;
    }
    void numberAboveZero() {
        QFETCH_GLOBAL(db::Backend, backend);
        if (backend != db::Backend::Sqlite)
            QSKIP("no database involved");
        QFETCH(QString, text);
        QFETCH(bool, passes);
        ui::ScriptedMessageBoxes boxes;
        core::EntryWindow window;
        auto* amount = new inkfield::Txt(&window);
        amount->SetText(text);
        QCOMPARE(core::passes(window, {core::aboveZero(amount, QStringLiteral("Enter an amount"))}),
                 passes);
        QCOMPARE(boxes.shown().size(), passes ? 0 : 1);
    }

    // A character typed into a box that marks changes enters the changed
    // mode once, while Save is disabled; Enter alone, and a box whose change
    // counts only through its lookup, change nothing. The key reaches the box.
    void typingMarksChange_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a box") << "TxtMarks"
                               << "ab" << true;
        QTest::newRow("an Urdu box") << "TxtUrdu"
                                     << "a" << true;
        QTest::newRow("Enter alone") << "TxtMarks"
                                     << "\r" << false;
        QTest::newRow("a box of its lookup") << "TxtLookupOnly"
                                             << "ab" << false;
    }
    void typingMarksChange() {
        QFETCH_GLOBAL(db::Backend, backend);
        if (backend != db::Backend::Sqlite)
            QSKIP("no database involved");
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(bool, changed);
        Typed w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* target = boxOf(w, box);
        w.focus().moveFocus(target);
        for (QChar c : keys) {
            if (c == QLatin1Char('\r'))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        QCOMPARE(w.entered, changed ? QList<core::Mode>{core::Mode::Changed} : QList<core::Mode>{});
        QCOMPARE(w.save->isEnabled(), changed);
        if (changed && box == QLatin1String("TxtMarks"))
            QCOMPARE(w.marks->Text(), keys);
    }

    // A Latin label, a list and a button take the look their rows give, and
    // a box the font its row names.
    void rowsGiveTheirLook() {
        QFETCH_GLOBAL(db::Backend, backend);
        if (backend != db::Backend::Sqlite)
            QSKIP("no database involved");
        using K = core::ControlKind;
        core::EntryWindow w;
        QLabel* label = nullptr;
        QComboBox* list = nullptr;
        QPushButton* button = nullptr;
        inkfield::Txt* box = nullptr;
        core::layOut(
            w, &w,
            {
                {.kind = K::Label,
                 .slot = &label,
                 .name = "LblBalance",
                 .text = "0",
                 .at = {300, 300, 1800, 420},
                 .alignment = Qt::AlignRight | Qt::AlignVCenter,
                 .fontPoints = 12,
                 .fontName = "Arial",
                 .bold = true,
                 .colour = Qt::red},
                {.kind = K::List, .slot = &list, .name = "CmbKind", .at = {300, 900, 1800}},
                {.kind = K::Button,
                 .slot = &button,
                 .name = "BtnPreview",
                 .text = "Pre&view",
                 .at = {300, 1500, 1200}},
                {.kind = K::Txt,
                 .slot = &box,
                 .name = "TxtCode",
                 .at = {300, 2100, 1200},
                 .fontPoints = 12,
                 .fontName = "MS Sans Serif"},
            });
        QVERIFY(label && list && button && box);
        QCOMPARE(label->objectName(), QStringLiteral("LblBalance"));
        QCOMPARE(label->text(), QStringLiteral("0"));
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(!list->isEditable());
        QCOMPARE(button->text(), QStringLiteral("Pre&view"));
        QCOMPARE(box->Font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box->Font().pointSizeF(), 12.0);
        QVERIFY(!box->Font().bold());
    }
};

QTEST_MAIN(TstEntryKit)
#include "tst_entrykit.moc"
