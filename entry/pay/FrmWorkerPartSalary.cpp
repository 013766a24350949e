#include "entry/pay/FrmWorkerPartSalary.h"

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
#include "entry/pay/CrpWorkshopSalary.h"
#include "entry/pay/PayStatementPrint.h"
#include "entry/pay/PayWindowParts.h"
#include "entry/pay/SalaryCalculator.h"
#include "entry/pay/SchWorkShopSalary.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace dealdesk {

using ui::px;

namespace {

const QString IsMechanicSql =
    QStringLiteral("SELECT COUNT(*) FROM Staff WHERE StaffID = ? AND Machenic = 1");
const QString OutstandingAdvanceSql = QStringLiteral("SELECT FunCurrentAdvance(?)");
// The parts a mechanic fitted in a month, one line per part; a line whose
// part has left the parts list drops out.
const QString GenerateSql =
    QStringLiteral("SELECT h.StaffID AS StaffID, b.PartID AS PartID, p.PartName AS PartName, "
                   "SUM(b.Amount) AS Amount FROM WorkShopPartsHeader h "
                   "INNER JOIN WorkShopPartsBody b ON b.VoucherID = h.VoucherID "
                   "INNER JOIN Parts p ON p.PartID = b.PartID "
                   "WHERE h.StaffID = ? AND h.VoucherDate >= ? AND h.VoucherDate < ? "
                   "GROUP BY h.StaffID, b.PartID, p.PartName ORDER BY b.PartID");
const QString HeaderSql = QStringLiteral(
    "SELECT w.*, s.Name AS Name, s.FName AS FName, s.Address AS Address, "
    "s.Designation AS Designation FROM WorkShopSalaryHeader w "
    "INNER JOIN Staff s ON s.StaffID = w.StaffID WHERE w.StaffID = ? AND w.SalaryMonth = ?");
// Every stored line, also one whose part has left the parts list: the parts
// total is the sum of what the pay holds.
const QString StoredLinesSql = QStringLiteral(
    "SELECT b.PartID AS PartID, p.PartName AS PartName, b.Amount AS Amount "
    "FROM WorkShopSalaryBody b LEFT JOIN Parts p ON p.PartID = b.PartID "
    "WHERE b.StaffID = ? AND b.SalaryMonth >= ? AND b.SalaryMonth < ? ORDER BY b.PartID");
const QString PayExistsSql = QStringLiteral(
    "SELECT COUNT(*) FROM WorkShopSalaryHeader WHERE StaffID = ? AND SalaryMonth = ?");
const QString InsertLineSql = QStringLiteral(
    "INSERT INTO WorkShopSalaryBody (StaffID, SalaryMonth, PartID, Amount) VALUES (?, ?, ?, ?)");
const QString DeleteLinesSql =
    QStringLiteral("DELETE FROM WorkShopSalaryBody WHERE StaffID = ? AND SalaryMonth = ?");
const QString DeleteHeaderSql =
    QStringLiteral("DELETE FROM WorkShopSalaryHeader WHERE StaffID = ? AND SalaryMonth = ?");
// The statement: one row per line, and one with amount 0 for a pay
// without lines.
const QString StatementSql = QStringLiteral(
    "SELECT w.StaffID AS StaffID, w.SalaryMonth AS SalaryMonth, w.BasicSalary AS BasicSalary, "
    "w.GPFund AS GPFund, w.KFFund AS KFFund, w.Recloan AS Recloan, w.Other AS Other, "
    "w.Less AS Less, w.Advance AS Advance, COALESCE(b.Amount, 0) AS amount, "
    "COALESCE(p.PartName, '') AS partname, s.Name AS StaffName, s.Address AS Address, "
    "s.FName AS Fname, s.Designation AS Designation FROM WorkShopSalaryHeader w "
    "LEFT JOIN WorkShopSalaryBody b ON b.StaffID = w.StaffID AND b.SalaryMonth = w.SalaryMonth "
    "LEFT JOIN Parts p ON p.PartID = b.PartID "
    "INNER JOIN Staff s ON s.StaffID = w.StaffID "
    "WHERE w.StaffID = ? AND w.SalaryMonth = ? ORDER BY b.PartID");

const QString ID = QStringLiteral("ID");
const QString AlertTitle = QStringLiteral("Alert");

QString amountText(double value) {
    return core::plainNumber(value);
}

double valueOf(const inkfield::Txt* box) {
    return core::leadingNumber(box->Text());
}

} // namespace

FrmWorkerPartSalary::FrmWorkerPartSalary(QWidget* parent)
    : core::EntryWindow(parent, 10800, 8700) {
    setObjectName(QStringLiteral("FrmWorkerPartSalary"));
    buildControls();
    wireStaffRow();
    core::guarded([this] { Form_Load(); });
}

FrmWorkerPartSalary::~FrmWorkerPartSalary() = default;

// ---------------------------------------------------------------- layout

void FrmWorkerPartSalary::buildControls() {
    using K = core::ControlKind;
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, 400}};
    };
    const int cap1 = 500, row1 = 900, cap2 = 1500, row2 = 1900;
    QList<core::ControlDef> rows = {
        caption("kwD", u"کوڈ", 9300, cap1, 1200),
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
        caption("nam", u"نام", 5700, cap1, 3000),
        {.kind = K::UTxt,
         .slot = &TxtStaffName,
         .name = "TxtStaffName",
         .at = {5700, row1, 3000},
         .disabled = true},
        caption("wald ka nam", u"والد کا نام", 2800, cap1, 2800),
        {.kind = K::UTxt,
         .slot = &TxtFName,
         .name = "TxtFName",
         .at = {2800, row1, 2800},
         .disabled = true},
        caption("eodo", u"عہدہ", 300, cap1, 2400),
        {.kind = K::UTxt,
         .slot = &TxtDesignation,
         .name = "TxtDesignation",
         .at = {300, row1, 2400},
         .disabled = true},
        caption("moino", u"مہینہ", 8400, cap2, 2100),
        {.kind = K::Date,
         .slot = &DtpMonth,
         .name = "DtpMonth",
         .at = {8400, row2, 2100},
         .tabIndex = 2,
         .format = "MMM-yyyy"},
        {.kind = K::Grid,
         .slot = &Grid,
         .name = "Grid",
         .at = {5400, 2500, 5100, 4200},
         .tabIndex = 4},
        caption("przwN ki rqm", u"پرزوں کی رقم", 7300, 6850, 3200),
        {.kind = K::Txt,
         .slot = &TxtTotalAmount,
         .name = "TxtTotalAmount",
         .at = {5400, 6850, 1800},
         .disabled = true,
         .rightAlign = true},
    };
    // The amounts down the left, each caption to the right of its box.
    struct Amount {
        inkfield::Txt** slot;
        const char* name;
        const char* keys;
        const char16_t* word;
        int tabIndex; // -1: shown only
        int masked;
    };
    const QList<Amount> amounts = {
        {&TxtPay, "TxtPay", "bniadi tnKwao", u"بنیادی تنخواہ", -1, 0},
        {&TxtOthers, "TxtOthers", "digr", u"دیگر", 5, 0},
        {&TxtAdvance, "TxtAdvance", "aiDwans", u"ایڈوانس", 6, 1},
        {&TxtLess, "TxtLess", "kTwti", u"کٹوتی", 7, 1},
        {&TxtTotal, "TxtTotal", "TwTl", u"ٹوٹل", -1, 0},
        {&TxtGPFound, "TxtGPFound", "ji pi fnD", u"جی پی فنڈ", -1, 0},
        {&TxtKFFound, "TxtKFFound", "ky aif fnD", u"کے ایف فنڈ", -1, 0},
        {&TxtRecoveryLoan, "TxtRecoveryLoan", "qrJ wSwli", u"قرض وصولی", 8, 0},
        {&TxtRemaining, "TxtRemaining", "baqi rqm", u"باقی رقم", -1, 0},
    };
    int top = 2500;
    for (const Amount& a : amounts) {
        rows.append({.kind = K::Txt,
                     .slot = a.slot,
                     .name = a.name,
                     .at = {300, top, 1800},
                     .tabIndex = a.tabIndex,
                     .masked = a.masked,
                     .required = true,
                     .disabled = a.tabIndex < 0,
                     .rightAlign = true});
        rows.append(caption(a.keys, a.word, 2200, top, 2400));
        top += 480;
    }
    core::layOut(*this, this, rows);

    Grid->setLayoutDirection(Qt::RightToLeft);
    auto column = [](const char* key, const char* keys, const char16_t* word, int width) {
        return ui::LineGridColumn{.key = QString::fromLatin1(key),
                                  .caption = core::urduCaption(keys, word),
                                  .widthTwips = width,
                                  .urduCaption = true};
    };
    ui::LineGridColumn name = column("Name", "przo", u"پرزہ", 2600);
    name.urdu = true;
    ui::LineGridColumn amount = column("Amount", "rqm", u"رقم", 1400);
    amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid->setColumns({column("ID", "kwD", u"کوڈ", 900), name, amount});

    addGenerateButton(*this, QStringLiteral("Generate"), 6900, row2);
    LblAdvance = advanceLabel(this, 4400, row2);
    addButtons(payButtons(*this, 600, 9), {.topTwips = 7700});
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Do you want to close without save?"), AlertTitle, 2});
    m_amounts = ownPayAmounts(*this);
    keepTotalsCurrent(*this);
    // Lines generated for one mechanic and month belong to them only.
    connect(
        TxtStaffID, &inkfield::TextBoxBase::Change, this,
        [this] { core::guarded([this] { dropGeneratedLines(); }); }, Qt::DirectConnection);
    keepOnFirstDay(DtpMonth, [this] { dropGeneratedLines(); });
    if (ImgMin())
        ImgMin()->hide();
}

void FrmWorkerPartSalary::wireStaffRow() {
    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::Mechanics, TxtStaffID, TxtStaffName, BtnArea);
    staff.emptiedWhenMissing = {TxtStaffID, TxtFName,   TxtDesignation,
                                TxtPay,     TxtGPFound, TxtKFFound};
    staff.empty = core::EmptyCode::OpensSearch;
    staff.passesWhenNamed = true;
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

void FrmWorkerPartSalary::Form_Load() {
    SetWindowText(QStringLiteral("Workshop Salary"));
    SetMode(core::Mode::New);
    const QDate today = QDate::currentDate();
    DtpMonth->setValue(QDate(today.year(), today.month(), 1));
    applyViewOnly();
}

void FrmWorkerPartSalary::modeEntered(core::Mode mode) {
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

void FrmWorkerPartSalary::ClearControls() {
    clearBoxes();
    Grid->removeAll();
    m_generated = false;
}

QDate FrmWorkerPartSalary::salaryMonth() const {
    const QDate d = DtpMonth->Value();
    return d.isValid() ? QDate(d.year(), d.month(), 1) : d;
}

QString FrmWorkerPartSalary::staffCode() const {
    return TxtStaffID->Text().trimmed();
}

void FrmWorkerPartSalary::dropGeneratedLines() {
    if (!m_generated)
        return;
    m_generated = false;
    Grid->removeAll();
    TxtTotalAmount->SetText(QStringLiteral("0"));
    CalcTotals();
}

// ---------------------------------------------------------------- staff lookup

bool FrmWorkerPartSalary::LookupStaff(int mode) {
    return m_staffRow->Lookup(mode);
}

void FrmWorkerPartSalary::staffFound(const db::Recordset& row) {
    TxtFName->SetText(row.text(QStringLiteral("FName")));
    TxtDesignation->SetText(row.text(QStringLiteral("Designation")));
    auto shown = [&row](const char* column) {
        const QString c = QString::fromLatin1(column);
        return row.isNull(c) ? QString() : amountText(row.number(c));
    };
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

void FrmWorkerPartSalary::fillLines(db::Recordset& rs) {
    Grid->setRedraw(false);
    Grid->removeAll();
    double total = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const double amount = rs.number(QStringLiteral("Amount"));
        Grid->appendRow({{ID, rs.text(QStringLiteral("PartID"))},
                         {QStringLiteral("Name"), rs.text(QStringLiteral("PartName"))},
                         {QStringLiteral("Amount"), amountText(amount)}});
        total += amount;
    }
    Grid->setRedraw(true);
    TxtTotalAmount->SetText(amountText(total));
}

void FrmWorkerPartSalary::BtnGenerate_Click() {
    {
        ui::Hourglass wait;
        const QDate month = salaryMonth();
        db::Recordset rs =
            core::connection().execute(GenerateSql, {staffCode(), month, month.addMonths(1)});
        fillLines(rs);
        m_generated = true;
        CalcTotals();
        CalcAdvance();
    }
    if (!BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

void FrmWorkerPartSalary::CalcAdvance() {
    // The same rule as the field staff pay: cheques since the later of the
    // two last pays, less a shortfall carried from it.
    SalaryCalculator calculator(core::connection(), staffCode(), salaryMonth());
    TxtAdvance->SetText(amountText(calculator.CalcAdvance()));
}

void FrmWorkerPartSalary::CalcTotals() {
    const double total = valueOf(TxtPay) - valueOf(TxtAdvance) - valueOf(TxtLess) +
                         valueOf(TxtTotalAmount) + valueOf(TxtOthers);
    TxtTotal->SetText(amountText(total));
    const double net =
        valueOf(TxtTotal) - valueOf(TxtRecoveryLoan) - valueOf(TxtKFFound) - valueOf(TxtGPFound);
    TxtRemaining->SetText(amountText(net));
}

// ---------------------------------------------------------------- save, open, remove, print

bool FrmWorkerPartSalary::ValidateEntry() {
    return core::passes(
        *this,
        {
            core::requiredBox(TxtStaffID, QStringLiteral("Please specify a Staff ID")),
            // A pay saved under anyone but a mechanic could never be found
            // again: the search lists mechanics' pays by their staff record.
            {[this] {
                 return core::connection().scalar(IsMechanicSql, {staffCode()}).toLongLong() == 0;
             },
             QStringLiteral(
                 "This Staff ID is not a mechanic. Please specify a mechanic's Staff ID"),
             TxtStaffID},
        });
}

void FrmWorkerPartSalary::BtnSave_Click() {
    if (viewOnly() || !ValidateEntry())
        return;
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    const db::Params key{staff, month};
    const bool exists = conn.scalar(PayExistsSql, key).toLongLong() > 0;

    // A new pay takes the lines shown; a saved one keeps its stored lines
    // unless they were generated again, which replace them.
    struct Line {
        QVariant part;
        double amount;
    };
    QList<Line> lines;
    const bool writeLines = !exists || m_generated;
    if (writeLines) {
        for (int r = 0; r < Grid->rowCount(); ++r) {
            Grid->setCurrentRow(r);
            const QString id = Grid->cellText(ID).trimmed();
            if (id.isEmpty())
                continue;
            lines.append({id, core::leadingNumber(Grid->cellText(QStringLiteral("Amount")))});
        }
    }

    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(MenuKey);
    save.table = QStringLiteral("WorkShopSalaryHeader");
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
        for (const Line& l : std::as_const(lines))
            c.execute(InsertLineSql, {staff, month, l.part, l.amount});
    };
    // Another user saved the same mechanic and month in between: nothing
    // of this save was written.
    save.clash = [this] {
        ui::msgBox(QStringLiteral("The salary of this mechanic for this month has just been "
                                  "saved by another user. Nothing was saved; save again to "
                                  "change it."),
                   ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle, this);
    };
    if (!save.run())
        return;

    if (ui::msgBox(QStringLiteral("Do you want to print this Worker Part Salary"),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Question, AlertTitle,
                   this) == ui::MsgAnswer::Yes)
        core::guarded([this] { printSalary(); });
    SetMode(core::Mode::New);
    focusIfEnabled(TxtStaffID, true);
}

void FrmWorkerPartSalary::BtnOpen_Click() {
    auto& search = SchWorkShopSalary::instance();
    search.showModal(this);
    if (search.ParaOutStaffID.isEmpty())
        return;
    TxtStaffID->SetText(search.ParaOutStaffID);
    DtpMonth->setValue(search.ParaOutDate);
    LoadSalary();
}

void FrmWorkerPartSalary::LoadSalary() {
    db::Connection& conn = core::connection();
    const QString staff = staffCode();
    const QDate month = salaryMonth();
    // The header as it stands before anything of the pay is read.
    QVariantHash loaded = core::DocumentSave::snapshot(
        conn, QStringLiteral("WorkShopSalaryHeader"),
        {QStringLiteral("StaffID"), QStringLiteral("SalaryMonth")}, {staff, month});
    db::Recordset rs = conn.execute(HeaderSql, {staff, month});
    if (rs.recordCount() <= 0) {
        // Removed by another window since it was listed.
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

void FrmWorkerPartSalary::BtnDelete_Click() {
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
    SetMode(core::Mode::New);
}

void FrmWorkerPartSalary::BtnPrint_Click() {
    printSalary();
}

void FrmWorkerPartSalary::printSalary() {
    db::Recordset rs = core::connection().execute(StatementSql, {staffCode(), salaryMonth()});
    printPayStatement(std::make_shared<CrpWorkshopSalary>(), rs, PayCopies::Ask, this);
}

// ---------------------------------------------------------------- keys and closing

void FrmWorkerPartSalary::Form_KeyDown(int& keyCode, int shift) {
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

void FrmWorkerPartSalary::BtnClear_Click() {
    SetMode(core::Mode::New);
}

void FrmWorkerPartSalary::BtnClose_Click() {
    close();
}

} // namespace dealdesk
