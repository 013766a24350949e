#include "entry/pay/FrmFrenchiserSalary.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/CrpFrenchiserSalary.h"
#include "entry/pay/PayStatementPrint.h"
#include "entry/pay/PayWindowParts.h"
#include "entry/pay/SalaryCalculator.h"
#include "entry/pay/SchFrenchiserSalary.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace dealdesk {

using ui::px;

namespace {

const QString OutstandingAdvanceSql = QStringLiteral("SELECT FunCurrentAdvance(?)");
// The month's commission lines in one query: per product, the units of the
// franchiser's order accounts at the average franchiser rate of the order
// commission table, then those of the sale accounts at the sale table's.
// The rates are averaged per product before they meet the units, so each
// unit counts once however many rate rows a product has. A product without
// a rate row, or without a Products row, gives no line; one whose rates
// are all empty gives a line without a rate and an amount of 0.
// Parameters: the order word, the staff code, the month's first day and
// the next month's, then the same for the sale part.
const QString GenerateSql = QStringLiteral(
    "SELECT t.ProductID AS ProductID, p.ProductName AS ProductName, t.Type AS Type, "
    "t.Qty AS Qty, t.Commision AS Commision, COALESCE(t.Qty * t.Commision, 0) AS Amount "
    "FROM ("
    "SELECT 1 AS Part, q.ProductID AS ProductID, CAST(? AS VARCHAR(20)) AS Type, q.Qty AS Qty, "
    "r.Rate AS Commision FROM (SELECT b.ProductID AS ProductID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "WHERE h.[Order] = 1 AND h.FStaffID = ? AND h.SaleDate >= ? AND h.SaleDate < ? "
    "GROUP BY b.ProductID) q "
    "INNER JOIN (SELECT ProductID, AVG(Frenchiser) AS Rate FROM OrderCommission "
    "GROUP BY ProductID) r ON r.ProductID = q.ProductID "
    "UNION ALL "
    "SELECT 2 AS Part, q.ProductID AS ProductID, CAST(? AS VARCHAR(20)) AS Type, q.Qty AS Qty, "
    "r.Rate AS Commision FROM (SELECT b.ProductID AS ProductID, SUM(COALESCE(b.Qty, 0)) AS Qty "
    "FROM InsCustomerHeader h INNER JOIN InsCustomerBody b ON b.InsCustomerID = h.InsCustomerID "
    "WHERE h.Sale = 1 AND h.FStaffID = ? AND h.SaleDate >= ? AND h.SaleDate < ? "
    "GROUP BY b.ProductID) q "
    "INNER JOIN (SELECT ProductID, AVG(Frenchiser) AS Rate FROM SaleCommission "
    "GROUP BY ProductID) r ON r.ProductID = q.ProductID"
    ") t INNER JOIN Products p ON p.ProductID = t.ProductID ORDER BY t.Part, t.ProductID");
const QString HeaderSql = QStringLiteral(
    "SELECT f.*, s.Name AS Name, s.FName AS FName, s.Address AS Address, "
    "s.Designation AS Designation FROM FrenchiserSalaryHeader f "
    "INNER JOIN Staff s ON s.StaffID = f.StaffID WHERE f.StaffID = ? AND f.SalaryMonth = ?");
// Every stored line, also one whose product has left the products list: the
// lines' total is the sum of what the pay holds.
const QString StoredLinesSql =
    QStringLiteral("SELECT b.ProductID AS ProductID, p.ProductName AS ProductName, b.Type AS Type, "
                   "b.Qty AS Qty, b.Commision AS Commision, b.Amount AS Amount "
                   "FROM FrenchiserSalaryBody b LEFT JOIN Products p ON p.ProductID = b.ProductID "
                   "WHERE b.StaffID = ? AND b.SalaryMonth >= ? AND b.SalaryMonth < ?");
const QString PayExistsSql = QStringLiteral(
    "SELECT COUNT(*) FROM FrenchiserSalaryHeader WHERE StaffID = ? AND SalaryMonth = ?");
const QString InsertLineSql =
    QStringLiteral("INSERT INTO FrenchiserSalaryBody (StaffID, SalaryMonth, ProductID, Type, "
                   "Commision, Qty, Amount) VALUES (?, ?, ?, ?, ?, ?, ?)");
const QString DeleteLinesSql =
    QStringLiteral("DELETE FROM FrenchiserSalaryBody WHERE StaffID = ? AND SalaryMonth = ?");
const QString DeleteHeaderSql =
    QStringLiteral("DELETE FROM FrenchiserSalaryHeader WHERE StaffID = ? AND SalaryMonth = ?");

const QString ID = QStringLiteral("ID");
const QString Amount = QStringLiteral("Amount");
const QString Qty = QStringLiteral("Qty");
const QString Commision = QStringLiteral("Commision");
const QString Type = QStringLiteral("Type");
const QString AlertTitle = QStringLiteral("Alert");

QString amountText(double value) {
    return core::plainNumber(value);
}

// A stored or generated number as its cell shows it; an empty cell for none.
QString cellOf(const db::Recordset& rs, const QString& column) {
    return rs.isNull(column) ? QString() : amountText(rs.number(column));
}

double valueOf(const inkfield::Txt* box) {
    return core::leadingNumber(box->Text());
}

} // namespace

QString FrmFrenchiserSalary::orderWord() {
    return QString::fromLatin1("\x69\x94\x69\x43");
}

QString FrmFrenchiserSalary::saleWord() {
    return QString::fromLatin1("\xBC\xCF\x70");
}

FrmFrenchiserSalary::FrmFrenchiserSalary(QWidget* parent)
    : core::EntryWindow(parent, 10800, 8700) {
    setObjectName(QStringLiteral("FrmFrenchiserSalary"));
    buildControls();
    wireStaffRow();
    core::guarded([this] { Form_Load(); });
}

FrmFrenchiserSalary::~FrmFrenchiserSalary() = default;

// ---------------------------------------------------------------- layout

void FrmFrenchiserSalary::buildControls() {
    using K = core::ControlKind;
    auto caption = [](const char* glyphs, const char16_t* word, int left, int top, int width) {
        return core::ControlDef{
            .kind = K::UrduLabel, .glyphs = glyphs, .word = word, .at = {left, top, width, 400}};
    };
    const int cap1 = 500, row1 = 900, cap2 = 1500, row2 = 1900;
    QList<core::ControlDef> rows = {
        caption("\x94\xCC\xBA", u"کوڈ", 9300, cap1, 1200),
        {.kind = K::Txt,
         .slot = &TxtStaffID,
         .name = "TxtStaffID",
         .at = {9300, row1, 1200},
         .tabIndex = 0,
         .required = true},
        {.kind = K::Dots,
         .slot = &BtnArea,
         .name = "BtnArea",
         .at = {8880, row1, 360},
         .tabIndex = 1},
        caption("\xBF\x42\xC6", u"نام", 5700, cap1, 3000),
        {.kind = K::UTxt,
         .slot = &TxtStaffName,
         .name = "TxtStaffName",
         .at = {5700, row1, 3000},
         .disabled = true},
        caption("\x4E\xD0\x66\xBE\xCB", u"ولدیت", 2800, cap1, 2800),
        {.kind = K::UTxt,
         .slot = &TxtFName,
         .name = "TxtFName",
         .at = {2800, row1, 2800},
         .maxLength = 100,
         .disabled = true},
        caption("\xC7\x66\xC9\xAA", u"عہدہ", 300, cap1, 2400),
        {.kind = K::UTxt,
         .slot = &TxtDesignation,
         .name = "TxtDesignation",
         .at = {300, row1, 2400},
         .maxLength = 50,
         .disabled = true},
        caption("\x62\xD0\x69\x42\x50", u"تاریخ", 8400, cap2, 2100),
        {.kind = K::Date,
         .slot = &DtpMonth,
         .name = "DtpMonth",
         .at = {8400, row2, 2100},
         .tabIndex = 2,
         .format = "MMM-yyyy"},
        {.kind = K::Grid,
         .slot = &Grid,
         .name = "Grid",
         .at = {4700, 2500, 5800, 4200},
         .tabIndex = 4},
        caption("\xC0\xB6\x69\x20\xBC\x93\xCC\x93", u"ٹوٹل رقم", 7300, 6850, 3200),
        {.kind = K::Txt,
         .slot = &TxtTotalAmount,
         .name = "TxtTotalAmount",
         .at = {5400, 6850, 1800},
         .disabled = true,
         .rightAlign = true},
    };
    // The amounts down the left, each caption to the right of its box.
    struct AmountBox {
        inkfield::Txt** slot;
        const char* name;
        const char* glyphs;
        const char16_t* word;
        int tabIndex; // -1: shown only
        int masked;
    };
    const QList<AmountBox> amounts = {
        {&TxtPay, "TxtPay", "\x20\xC7\x41\xCC\x63\xC5\x50", u"تنخواہ ", -1, 0},
        {&TxtOthers, "TxtOthers", "\x6A\xEE\xD0\x65", u"دیگر", 5, 0},
        {&TxtAdvance, "TxtAdvance", "\x6E\xC6\x41\xCB\x95\xD0\x41", u"ایڈوانس", 6, 1},
        {&TxtLess, "TxtLess", "\xCE\x50\xCC\x92\xBA", u"کٹوتی", 7, 1},
        {&TxtTotal, "TxtTotal", "\xBC\x93\xCC\x93", u"ٹوٹل", -1, 0},
        {&TxtGPFound, "TxtGPFound", "\x95\xC5\xB2\x20\xCE\x85\x20\xCE\x58", u"جی پی فنڈ", -1, 0},
        {&TxtKFFound, "TxtKFFound", "\x95\xC5\xB2\x20\xB0\xD0\x41\x20\x9B\xBA", u"کے ایف فنڈ", -1,
         0},
        {&TxtRecoveryLoan, "TxtRecoveryLoan", "\x79\x6A\xB6\x20\xCE\xBE\xCC\x78\xCB", u"وصولی قرض",
         8, 0},
        {&TxtRemaining, "TxtRemaining", "\xC0\xB6\x69\x20\x42\xD0\x20\x42\xB5\x4C", u"بقا یا رقم",
         -1, 0},
    };
    int top = 2500;
    for (const AmountBox& a : amounts) {
        rows.append({.kind = K::Txt,
                     .slot = a.slot,
                     .name = a.name,
                     .at = {300, top, 1800},
                     .tabIndex = a.tabIndex,
                     .masked = a.masked,
                     .disabled = a.tabIndex < 0,
                     .rightAlign = true});
        rows.append(caption(a.glyphs, a.word, 2200, top, 2300));
        top += 480;
    }
    core::layOut(*this, this, rows);

    Grid->setLayoutDirection(Qt::RightToLeft);
    auto column = [](const QString& key, const char* glyphs, const char16_t* word, int width) {
        return ui::LineGridColumn{.key = key,
                                  .caption = core::urduGlyphCaption(glyphs, word),
                                  .widthTwips = width,
                                  .urduCaption = true};
    };
    ui::LineGridColumn name =
        column(QStringLiteral("Name"), "\xBF\x42\xC6\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41",
               u"اشیائ کا نام", 1900);
    name.urdu = true;
    ui::LineGridColumn type = column(Type, "", u"", 800);
    type.urdu = true;
    auto right = [&column](const QString& key, const char* glyphs, const char16_t* word,
                           int width) {
        ui::LineGridColumn c = column(key, glyphs, word, width);
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        return c;
    };
    // Right to left: the product code first, at the right, where the grid
    // starts; the amount last, at the left.
    Grid->setColumns({
        column(ID, "\x94\xCC\xBA\x20\x42\xBA\x20\xD5\x42\xCF\x74\x41", u"اشیائ کا کوڈ", 700),
        name,
        type,
        right(Commision, "\xC4\x73\xCF\xC1\xBA", u"کمیشن", 800),
        right(Qty, "\x65\x41\x66\xA9\x50", u"تعداد", 600),
        right(Amount, "\xC0\xB6\x69", u"رقم", 1000),
    });

    addGenerateButton(*this, QStringLiteral("Generate"), 6900, row2);
    LblAdvance = advanceLabel(this, 4400, row2);
    addButtons(payButtons(*this, 600, 9), {.topTwips = 7700});
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Do you want to close without save?"), AlertTitle, 2});
    m_amounts = ownPayAmounts(*this);
    keepTotalsCurrent(*this);
    // Lines generated for one franchiser and month belong to them only.
    connect(
        TxtStaffID, &inkfield::TextBoxBase::Change, this,
        [this] { core::guarded([this] { dropGeneratedLines(); }); }, Qt::DirectConnection);
    keepOnFirstDay(DtpMonth, [this] { dropGeneratedLines(); });
    if (ImgMin())
        ImgMin()->hide();
}

void FrmFrenchiserSalary::wireStaffRow() {
    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::Franchisers, TxtStaffID, TxtStaffName, BtnArea);
    staff.emptiedWhenMissing = {TxtStaffID, TxtFName,   TxtDesignation,
                                TxtPay,     TxtGPFound, TxtKFFound};
    staff.empty = core::EmptyCode::OpensSearch;
    staff.afterF1 = [this] { return static_cast<QWidget*>(DtpMonth); };
    staff.afterButton = [this] { return static_cast<QWidget*>(DtpMonth); };
    staff.found = [this](const db::Recordset& row) { staffFound(row); };
    staff.notFound = [this] { LblAdvance->clear(); };
    staff.nameDropped = [this] {
        TxtFName->SetText(QString());
        TxtDesignation->SetText(QString());
    };
    m_staffRow = std::make_unique<core::CodeRow>(*this, staff);
}

// ---------------------------------------------------------------- opening and modes

void FrmFrenchiserSalary::Form_Load() {
    SetWindowText(QStringLiteral("Frenchiser Salary"));
    SetMode(core::Mode::New);
    const QDate today = QDate::currentDate();
    DtpMonth->setValue(QDate(today.year(), today.month(), 1));
    applyViewOnly();
}

void FrmFrenchiserSalary::modeEntered(core::Mode mode) {
    switch (mode) {
    case core::Mode::New:
        ClearControls();
        TxtStaffID->SetEnabled(true);
        BtnArea->setEnabled(true);
        DtpMonth->setEnabled(true);
        m_loaded.reset();
        focusIfEnabled(TxtStaffID, true);
        break;
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        TxtStaffID->SetEnabled(false);
        BtnArea->setEnabled(false);
        DtpMonth->setEnabled(false);
        break;
    }
}

void FrmFrenchiserSalary::ClearControls() {
    clearBoxes();
    Grid->removeAll();
    m_generated = false;
}

QDate FrmFrenchiserSalary::salaryMonth() const {
    const QDate d = DtpMonth->Value();
    return d.isValid() ? QDate(d.year(), d.month(), 1) : d;
}

QString FrmFrenchiserSalary::staffCode() const {
    return TxtStaffID->Text().trimmed();
}

void FrmFrenchiserSalary::dropGeneratedLines() {
    if (!m_generated)
        return;
    m_generated = false;
    Grid->removeAll();
    TxtTotalAmount->SetText(QStringLiteral("0"));
    CalcTotals();
}

// ---------------------------------------------------------------- staff lookup

bool FrmFrenchiserSalary::LookupStaff(int mode) {
    return m_staffRow->Lookup(mode);
}

void FrmFrenchiserSalary::staffFound(const db::Recordset& row) {
    TxtFName->SetText(row.text(QStringLiteral("FName")));
    TxtDesignation->SetText(row.text(QStringLiteral("Designation")));
    auto shown = [&row](const char* column) { return cellOf(row, QString::fromLatin1(column)); };
    TxtPay->SetText(shown("BasicSalary"));
    TxtGPFound->SetText(shown("GPFund"));
    TxtKFFound->SetText(shown("KFFund"));

    const QVariant outstanding = core::connection().scalar(OutstandingAdvanceSql, {staffCode()});
    const double advance = outstanding.isNull() ? 0 : outstanding.toDouble();
    LblAdvance->setText(amountText(advance));
    const QString staffAdvance = QStringLiteral("Advance");
    const double perPay = row.isNull(staffAdvance) ? 0 : row.number(staffAdvance);
    if (advance > 0)
        TxtRecoveryLoan->SetText(amountText(std::min(perPay, advance)));
    else
        TxtRecoveryLoan->SetText(QString());
    CalcTotals();
}

// ---------------------------------------------------------------- generation and totals

void FrmFrenchiserSalary::fillLines(db::Recordset& rs) {
    Grid->setRedraw(false);
    Grid->removeAll();
    double total = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const double amount = rs.isNull(Amount) ? 0 : rs.number(Amount);
        Grid->appendRow({{ID, rs.text(QStringLiteral("ProductID"))},
                         {QStringLiteral("Name"), rs.text(QStringLiteral("ProductName"))},
                         {Type, rs.text(Type)},
                         {Commision, cellOf(rs, Commision)},
                         {Qty, cellOf(rs, Qty)},
                         {Amount, amountText(amount)}});
        total += amount;
    }
    Grid->setRedraw(true);
    TxtTotalAmount->SetText(amountText(total));
}

void FrmFrenchiserSalary::BtnGenerate_Click() {
    // The code typed but not yet looked up is checked first, as moving to
    // the button would.
    if (!focus().checkLeave())
        return;
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    const QDate next = month.addMonths(1);
    db::Recordset rs = core::connection().execute(
        GenerateSql, {orderWord(), staff, month, next, saleWord(), staff, month, next});
    fillLines(rs);
    m_generated = true;
    CalcTotals();
    CalcAdvance();
    if (!BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

void FrmFrenchiserSalary::CalcAdvance() {
    // The field staff rule, weighed against the franchiser's own pay tables.
    SalaryCalculator calculator(core::connection(), staffCode(), salaryMonth(),
                                OwnPayTables::Franchiser);
    TxtAdvance->SetText(amountText(calculator.CalcAdvance()));
}

void FrmFrenchiserSalary::CalcTotals() {
    // Left to right, as the pay statement adds them.
    const double total = valueOf(TxtPay) - valueOf(TxtAdvance) - valueOf(TxtLess) +
                         valueOf(TxtTotalAmount) + valueOf(TxtOthers);
    TxtTotal->SetText(amountText(total));
    const double net =
        valueOf(TxtTotal) - valueOf(TxtRecoveryLoan) - valueOf(TxtKFFound) - valueOf(TxtGPFound);
    TxtRemaining->SetText(amountText(net));
}

// ---------------------------------------------------------------- save, open, remove, print

bool FrmFrenchiserSalary::ValidateEntry() {
    return core::passes(
        *this, {core::requiredBox(TxtStaffID, QStringLiteral("Please specify a Staff ID"))});
}

void FrmFrenchiserSalary::BtnSave_Click() {
    if (viewOnly() || !ValidateEntry())
        return;
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    const db::Params key{staff, month};
    const bool exists = conn.scalar(PayExistsSql, key).toLongLong() > 0;

    // A new pay takes the lines shown; a saved one keeps its stored lines
    // unless they were generated again, which replace them: what is stored,
    // listed and printed is the pay the user confirmed.
    QList<db::Params> lines;
    const bool writeLines = !exists || m_generated;
    if (writeLines) {
        auto number = [this](const QString& key) -> QVariant {
            const QString text = Grid->cellText(key).trimmed();
            return text.isEmpty() ? QVariant() : QVariant(core::leadingNumber(text));
        };
        for (int r = 0; r < Grid->rowCount(); ++r) {
            Grid->setCurrentRow(r);
            const QString id = Grid->cellText(ID).trimmed();
            if (id.isEmpty())
                continue;
            lines.append({staff, month, id, Grid->cellText(Type), number(Commision), number(Qty),
                          core::leadingNumber(Grid->cellText(Amount))});
        }
    }

    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(MenuKey);
    save.table = QStringLiteral("FrenchiserSalaryHeader");
    save.keyColumns = {QStringLiteral("StaffID"), QStringLiteral("SalaryMonth")};
    save.key = key;
    // The pay Open showed is written only as it was loaded, its lines
    // included; removed meanwhile, it is not made again.
    save.loaded = m_loaded;
    save.isNew = !exists && !m_loaded;
    save.binding = &m_amounts;
    save.grid = Grid;
    save.lines = [&](db::Connection& c) {
        if (!writeLines)
            return;
        if (exists)
            c.execute(DeleteLinesSql, key);
        for (const db::Params& l : std::as_const(lines))
            c.execute(InsertLineSql, l);
    };
    // Another user saved the same franchiser and month in between: nothing
    // of this save was written.
    save.clash = [this] {
        ui::msgBox(QStringLiteral("The salary of this franchiser for this month has just been "
                                  "saved by another user. Nothing was saved; save again to "
                                  "change it."),
                   ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle, this);
    };
    if (!save.run())
        return;

    if (ui::msgBox(QStringLiteral("Do you want to print this Frenchiser Salary"),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Question, AlertTitle,
                   this) == ui::MsgAnswer::Yes)
        core::guarded([this] { printSalary(); });
    SetMode(core::Mode::New);
    focusIfEnabled(TxtStaffID, true);
}

void FrmFrenchiserSalary::BtnOpen_Click() {
    auto& search = SchFrenchiserSalary::instance();
    search.showModal(this);
    if (search.ParaOutStaffID.isEmpty())
        return;
    TxtStaffID->SetText(search.ParaOutStaffID);
    DtpMonth->setValue(search.ParaOutDate);
    LoadSalary();
}

void FrmFrenchiserSalary::LoadSalary() {
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    // The header as it stands before anything of the pay is read.
    QVariantHash loaded = core::DocumentSave::snapshot(
        conn, QStringLiteral("FrenchiserSalaryHeader"),
        {QStringLiteral("StaffID"), QStringLiteral("SalaryMonth")}, {staff, month});
    db::Recordset rs = conn.execute(HeaderSql, {staff, month});
    if (rs.recordCount() <= 0) {
        // Removed by another window since it was listed: nothing of it, or
        // of the pay shown before, may stand under this code.
        SetMode(core::Mode::New);
        ui::msgBox(QStringLiteral("This salary is no longer saved."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
        return;
    }
    TxtStaffID->SetText(rs.text(QStringLiteral("StaffID")));
    TxtStaffName->SetText(rs.text(QStringLiteral("Name")));
    TxtFName->SetText(rs.text(QStringLiteral("FName")));
    TxtDesignation->SetText(rs.text(QStringLiteral("Designation")));
    m_amounts.fill(rs);
    db::Recordset lines = conn.execute(StoredLinesSql, {staff, month, month.addMonths(1)});
    fillLines(lines);
    m_generated = false;
    CalcTotals();
    SetMode(core::Mode::Opened);
    m_loaded = std::move(loaded);
}

void FrmFrenchiserSalary::BtnDelete_Click() {
    if (viewOnly() || GetMode() != core::Mode::Opened)
        return;
    const db::Params key{staffCode(), salaryMonth()};
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(MenuKey);
    removal.statements = {{DeleteLinesSql, key}, {DeleteHeaderSql, key}};
    removal.grid = Grid;
    if (!removal.run())
        return;
    ClearControls();
    SetMode(core::Mode::New);
}

void FrmFrenchiserSalary::BtnPrint_Click() {
    printSalary();
}

void FrmFrenchiserSalary::printSalary() {
    // The saved rows, not the window: after a save it prints what was stored.
    db::Recordset rs = core::connection().execute(CrpFrenchiserSalary::statementSql(),
                                                  {staffCode(), salaryMonth()});
    printPayStatement(std::make_shared<CrpFrenchiserSalary>(), rs, PayCopies::FirstOnly, this);
}

// ---------------------------------------------------------------- keys and closing

void FrmFrenchiserSalary::Form_KeyDown(int& keyCode, int shift) {
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0)
        return;
    if (shift == ui::ShiftMask::Ctrl && keyCode == 'G') {
        keyCode = 0;
        if (BtnGenerate->isVisibleTo(this) && BtnGenerate->isEnabled())
            core::guarded([this] { BtnGenerate_Click(); });
        return;
    }
    if (shift == 0 && keyCode == ui::Key::F1 && focus().activeControl() == TxtStaffID) {
        keyCode = 0;
        m_staffRow->F1();
    }
}

void FrmFrenchiserSalary::BtnClear_Click() {
    SetMode(core::Mode::New);
}

void FrmFrenchiserSalary::BtnClose_Click() {
    close();
}

} // namespace dealdesk
