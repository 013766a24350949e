// The entry window kit's own rules, apart from any one window: the header
// binding's round trip on both backends, a code row limited to the user's
// branch, what the master code rows find, a failed lookup, the save
// checks, typing marking a change, and the look a row gives its control.

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/EntryWindow.h"
#include "core/kit/HeaderBinding.h"
#include "core/kit/MasterRows.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/HeaderRecord.h"
#include "db/Transaction.h"
#include "rights/ScriptedRights.h"
#include "tests/fixtures/Documents.h"
#include "tests/fixtures/MasterData.h"
#include "tests/fixtures/TestDatabase.h"
#include "ui/DatePicker.h"
#include "ui/FocusCoordinator.h"
#include "ui/FrameWindow.h"
#include "ui/ModalService.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

namespace {

const QString Table = QStringLiteral("InsCustomerHeader");
const QString Key = QStringLiteral("InsCustomerID");
const QString Customer = fixtures::glyphs("\xC7\xD3\xE1\xE3");

// A master code row over a code box, its name box and the box it reads
// beside the code: the branch of a stock lookup, the area of a card.
using MasterRow = std::function<core::CodeRowDef(inkfield::Txt* code, inkfield::UTxt* name,
                                                 inkfield::Txt* beside)>;

MasterRow staff(core::StaffKind kind) {
    return [kind](inkfield::Txt* code, inkfield::UTxt* name, inkfield::Txt*) {
        return core::staffRow(kind, code, name, nullptr);
    };
}

MasterRow area(core::AreaLimit limit, bool withManagers) {
    return [=](inkfield::Txt* code, inkfield::UTxt* name, inkfield::Txt*) {
        return withManagers ? core::areaWithManagersRow(code, name, nullptr, limit)
                            : core::areaRow(code, name, nullptr, limit);
    };
}

MasterRow plain(core::CodeRowDef (*row)(inkfield::Txt*, inkfield::UTxt*, QPushButton*)) {
    return [row](inkfield::Txt* code, inkfield::UTxt* name, inkfield::Txt*) {
        return row(code, name, nullptr);
    };
}

// The code box, its name box and the box beside on a frame, with the
// connection and rights the lookups read.
struct RowFixture {
    explicit RowFixture(db::Backend backend, const QString& userBranch)
        : db(backend) {
        rights.branchCode = userBranch;
        core::Declarations::reset();
        core::Declarations::StoreConnection(&db.connection());
        core::Declarations::StoreSecurity(&rights);
    }
    ~RowFixture() { core::Declarations::reset(); }
    fixtures::TestDatabase db;
    rights::ScriptedRights rights;
    ui::FrameWindow window{ui::FrameKind::Entry};
    inkfield::Txt* code = new inkfield::Txt(&window);
    inkfield::UTxt* name = new inkfield::UTxt(&window);
    inkfield::Txt* beside = new inkfield::Txt(&window);
};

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

Q_DECLARE_METATYPE(MasterRow)
Q_DECLARE_METATYPE(core::LookupFailure)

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

    // Each master row takes its code as the master table keeps it and shows
    // the name of the row found; the staff rows only staff of their kind,
    // the area rows only the user's branch when limited, the stock row only
    // a product the branch holds, the card only in its area.
    void masterRowFinds_data() {
        using S = core::StaffKind;
        using L = core::AreaLimit;
        QTest::addColumn<MasterRow>("row");
        QTest::addColumn<QString>("userBranch");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("name");
        const QString none;
        const QString k12 = fixtures::MasterData::areaName(QStringLiteral("K12"));
        const QString m03 = fixtures::MasterData::areaName(QStringLiteral("M03"));
        QTest::newRow("area of the user's branch") << area(L::UsersBranch, false) << "1"
                                                   << "K12"
                                                   << "" << k12;
        QTest::newRow("area of another branch") << area(L::UsersBranch, false) << "1"
                                                << "M03"
                                                << "" << none;
        QTest::newRow("area of any branch") << area(L::EveryBranch, false) << "1"
                                            << "M03"
                                            << "" << m03;
        QTest::newRow("area with managers") << area(L::EveryBranch, true) << "1"
                                            << "M03"
                                            << "" << m03;
        QTest::newRow("area with managers, user's branch") << area(L::UsersBranch, true) << "1"
                                                           << "K12"
                                                           << "" << k12;
        QTest::newRow("area with managers, another branch") << area(L::UsersBranch, true) << "1"
                                                            << "M03"
                                                            << "" << none;
        QTest::newRow("field worker") << staff(S::FieldWorkers) << "0"
                                      << "D01"
                                      << "" << fixtures::glyphs("\xC7\xD3\xE1\xE3 aB");
        QTest::newRow("a mechanic is no field worker") << staff(S::FieldWorkers) << "0"
                                                       << "MC1"
                                                       << "" << none;
        QTest::newRow("mechanic") << staff(S::Mechanics) << "0"
                                  << "MC1"
                                  << "" << fixtures::glyphs("\xCC\xE3\xED\xE1");
        QTest::newRow("a mechanic is not among the others") << staff(S::NotMechanics) << "0"
                                                            << "MC1"
                                                            << "" << none;
        QTest::newRow("franchiser") << staff(S::Franchisers) << "0"
                                    << "FR1"
                                    << "" << fixtures::glyphs("\xE4\xE6\xD1");
        QTest::newRow("any staff") << staff(S::Any) << "0"
                                   << "CM1"
                                   << "" << fixtures::glyphs("\xD8\xC7\xE5\xD1");
        QTest::newRow("branch by its number") << plain(core::branchRow) << "0"
                                              << "2 "
                                              << "" << fixtures::MasterData::branchName(2);
        QTest::newRow("branch of another user") << plain(core::branchRow) << "1"
                                                << "2"
                                                << "" << none;
        QTest::newRow("product") << plain(core::productRow) << "0"
                                 << "102"
                                 << "" << fixtures::MasterData::productName(QStringLiteral("102"));
        QTest::newRow("unknown product") << plain(core::productRow) << "0"
                                         << "999"
                                         << "" << none;
        const MasterRow inStock = [](inkfield::Txt* code, inkfield::UTxt* name,
                                     inkfield::Txt* branch) {
            return core::productInStockRow(code, name, nullptr, branch);
        };
        QTest::newRow("product in the branch's stock")
            << inStock << "0"
            << "103"
            << "2" << fixtures::MasterData::productName(QStringLiteral("103"));
        QTest::newRow("product the branch holds none of") << inStock << "0"
                                                          << "103"
                                                          << "1" << none;
        QTest::newRow("sector by its number") << plain(core::sectorRow) << "0"
                                              << "2x"
                                              << "" << fixtures::glyphs("\xCC\xE4\xE6\xC8");
        const MasterRow card = [](inkfield::Txt* code, inkfield::UTxt* name, inkfield::Txt* area) {
            return core::customerRow(code, name, nullptr, area);
        };
        QTest::newRow("card of the area") << card << "0"
                                          << "7 "
                                          << "K12" << Customer;
        QTest::newRow("card of another area") << card << "0"
                                              << "7"
                                              << "K13" << none;
        QTest::newRow("account") << plain(core::accountRow) << "0"
                                 << "1001"
                                 << "" << fixtures::glyphs("\xDF\xED\xD4");
    }
    void masterRowFinds() {
        FIXTURE_BACKEND(backend);
        QFETCH(MasterRow, row);
        QFETCH(QString, userBranch);
        QFETCH(QString, code);
        QFETCH(QString, beside);
        QFETCH(QString, name);
        RowFixture f(backend, userBranch);
        fixtures::Documents::addAccount(f.db.connection(),
                                        {QStringLiteral("K12"),
                                         QStringLiteral("7"),
                                         Customer,
                                         QDate(2024, 3, 1),
                                         {{QStringLiteral("101"), 120000, 1, {}, {}}}});
        ui::ScriptedMessageBoxes boxes;
        core::CodeRow lookup(f.window, row(f.code, f.name, f.beside));
        f.code->SetText(code);
        f.beside->SetText(beside);
        QCOMPARE(lookup.Lookup(core::LookupMode::Typed), !name.isEmpty());
        QCOMPARE(f.name->Text(), name);
        QVERIFY(boxes.shown().isEmpty());
    }

    // A lookup the database fails is reported once and is no miss: the
    // boxes keep what they show and the not-found hook does not run. The
    // leave check then goes on as the row declares: by default to the
    // search and, nothing chosen, the focus stays; or the focus moves on.
    void failedLookup_data() {
        QTest::addColumn<core::LookupFailure>("failure");
        QTest::addColumn<int>("searches");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("as a miss") << core::LookupFailure::AsMiss << 1 << false;
        QTest::newRow("moves on") << core::LookupFailure::MovesOn << 0 << true;
    }
    void failedLookup() {
        FIXTURE_BACKEND(backend);
        QFETCH(core::LookupFailure, failure);
        QFETCH(int, searches);
        QFETCH(bool, leaves);
        RowFixture f(backend, QStringLiteral("0"));
        ui::ScriptedMessageBoxes boxes;
        ui::ScriptedModal modal;
        core::CodeRowDef def = core::areaRow(f.code, f.name, nullptr, core::AreaLimit::EveryBranch);
        def.nameSql = QStringLiteral("SELECT * FROM Areas WHERE NoSuchColumn = ?");
        def.empty = core::EmptyCode::OpensSearch;
        def.emptiedWhenMissing = {f.beside};
        def.failure = failure;
        bool missed = false;
        def.notFound = [&] { missed = true; };
        core::CodeRow row(f.window, def);
        f.window.focus().add(f.code, 0);
        f.window.focus().add(f.beside, 1);
        f.window.show();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QVERIFY(f.window.focus().moveFocus(f.code));
        f.code->SetText(QStringLiteral("K12"));
        f.name->SetText(QStringLiteral("shown"));
        f.beside->SetText(QStringLiteral("kept"));

        QCOMPARE(f.window.focus().checkLeave(), leaves);
        QCOMPARE(modal.shownCount(), searches);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("Error occured"));
        QCOMPARE(f.name->Text(), QStringLiteral("shown"));
        QCOMPARE(f.beside->Text(), QStringLiteral("kept"));
        QCOMPARE(f.code->Text(), QStringLiteral("K12"));
        QVERIFY(!missed);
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
