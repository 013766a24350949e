#include "entry/pay/FrmWorkerParts.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentNumber.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/GridColumns.h"
#include "core/kit/LineRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/UrduCaption.h"
#include "core/search/SchParts.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

namespace dealdesk {

namespace {

const QString PartSql = QStringLiteral("SELECT PartName, PartRate FROM Parts WHERE PartID = ?");
// The voucher with its mechanic, also when the mechanic has left Staff:
// the header always comes from the voucher's own row.
const QString VoucherSql = QStringLiteral(
    "SELECT h.VoucherID AS VoucherID, h.VoucherDate AS VoucherDate, h.StaffID AS StaffID, "
    "s.Name AS Name, s.FName AS FName, s.Designation AS Designation "
    "FROM WorkShopPartsHeader h LEFT JOIN Staff s ON s.StaffID = h.StaffID "
    "WHERE h.VoucherID = ?");
const QString BatchSql = QStringLiteral("SELECT * FROM WorkShopPartsBody WHERE VoucherID = ?");
// A new voucher's batch starts empty whatever its number: lines another
// window saved under the number meanwhile must never join it.
const QString NewBatchSql =
    QStringLiteral("SELECT * FROM WorkShopPartsBody WHERE VoucherID = ? AND 1 = 0");
// Every stored line is shown, also one whose part has left the parts list,
// so that list, batch and total agree.
const QString LinesShownSql = QStringLiteral(
    "SELECT b.PartID AS PartID, p.PartName AS PartName, b.Rate AS Rate, b.Qty AS Qty, "
    "b.Amount AS Amount FROM WorkShopPartsBody b LEFT JOIN Parts p ON p.PartID = b.PartID "
    "WHERE b.VoucherID = ? ORDER BY b.PartID");

const QString ID = QStringLiteral("ID");
const QString AlertTitle = QStringLiteral("Alert");

// A part code or voucher number as the server takes it: a whole number,
// or null (matching nothing) for any other text.
QVariant wholeNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

} // namespace

FrmWorkerParts::FrmWorkerParts(QWidget* parent)
    : core::EntryWindow(parent, 10800, 8400, QStringLiteral("Workshop Parts")) {
    setObjectName(QStringLiteral("FrmWorkerParts"));
    buildControls();
    wireRows();
    wireLines();
    core::guarded([this] { Form_Load(); });
}

FrmWorkerParts::~FrmWorkerParts() {
    if (m_batch.isOpen())
        m_batch.close();
}

// ---------------------------------------------------------------- layout

void FrmWorkerParts::buildControls() {
    using K = core::ControlKind;
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, 400}};
    };
    // Right to left: number and date, the mechanic, then the line row.
    const int cap1 = 500, row1 = 900, cap2 = 1500, row2 = 1900, cap3 = 2500, row3 = 2900;
    core::layOut(*this, this,
                 {
                     caption("wawcr nmbr", u"واوچر نمبر", 9300, cap1, 1200),
                     {.kind = K::Txt,
                      .slot = &TxtVoucherID,
                      .name = "TxtVoucherID",
                      .at = {9300, row1, 1200},
                      .required = true,
                      .disabled = true},
                     caption("tariK", u"تاریخ", 7200, cap1, 1900),
                     {.kind = K::Date,
                      .slot = &DtpDate,
                      .name = "DtpDate",
                      .at = {7200, row1, 1900},
                      .tabIndex = 0},
                     caption("mstri", u"مستری", 9300, cap2, 1200),
                     {.kind = K::Txt,
                      .slot = &TxtStaffID,
                      .name = "TxtStaffID",
                      .at = {9300, row2, 1200},
                      .tabIndex = 1,
                      .required = true},
                     {.kind = K::Dots,
                      .slot = &BtnStaff,
                      .name = "BtnStaff",
                      .at = {8880, row2, 360},
                      .tabIndex = 2},
                     caption("nam", u"نام", 5700, cap2, 3000),
                     {.kind = K::UTxt,
                      .slot = &TxtStaffName,
                      .name = "TxtStaffName",
                      .at = {5700, row2, 3000},
                      .disabled = true},
                     caption("wald ka nam", u"والد کا نام", 2800, cap2, 2800),
                     {.kind = K::UTxt,
                      .slot = &TxtFName,
                      .name = "TxtFName",
                      .at = {2800, row2, 2800},
                      .disabled = true},
                     caption("eodo", u"عہدہ", 300, cap2, 2400),
                     {.kind = K::UTxt,
                      .slot = &TxtDesignation,
                      .name = "TxtDesignation",
                      .at = {300, row2, 2400},
                      .disabled = true},
                     caption("kwD", u"کوڈ", 9300, cap3, 1200),
                     {.kind = K::Txt,
                      .slot = &TxtPartID,
                      .name = "TxtPartID",
                      .at = {9300, row3, 1200},
                      .tabIndex = 3,
                      .required = true},
                     {.kind = K::Dots,
                      .slot = &BtnParts,
                      .name = "BtnParts",
                      .at = {8880, row3, 360},
                      .tabIndex = 4},
                     caption("przo", u"پرزہ", 5700, cap3, 3000),
                     {.kind = K::UTxt,
                      .slot = &TxtPartName,
                      .name = "TxtPartName",
                      .at = {5700, row3, 3000},
                      .disabled = true},
                     caption("riT", u"ریٹ", 4300, cap3, 1300),
                     {.kind = K::Txt,
                      .slot = &TxtPartRate,
                      .name = "TxtPartRate",
                      .at = {4300, row3, 1300},
                      .tabIndex = 5,
                      .required = true,
                      .rightAlign = true},
                     caption("tedad", u"تعداد", 3200, cap3, 1000),
                     {.kind = K::Txt,
                      .slot = &TxtQty,
                      .name = "TxtQty",
                      .at = {3200, row3, 1000},
                      .tabIndex = 6,
                      .required = true,
                      .rightAlign = true},
                     caption("rqm", u"رقم", 1600, cap3, 1500),
                     {.kind = K::Txt,
                      .slot = &TxtAmount,
                      .name = "TxtAmount",
                      .at = {1600, row3, 1500},
                      .tabIndex = 7,
                      .required = true,
                      .rightAlign = true},
                     {.kind = K::Grid,
                      .slot = &Grid,
                      .name = "Grid",
                      .at = {300, 3500, 10200, 3300},
                      .tabIndex = 8,
                      .causesValidation = false},
                     caption("kl rqm", u"کل رقم", 2300, 6950, 1300),
                     {.kind = K::Txt,
                      .slot = &TxtTotalAmount,
                      .name = "TxtTotalAmount",
                      .at = {300, 6950, 1900},
                      .disabled = true,
                      .rightAlign = true},
                 });
    Grid->setLayoutDirection(Qt::RightToLeft);
    Grid->setColumns({core::listColumn("ID", "kwD", u"کوڈ", 1200),
                      core::urduColumn("Name", "przo", u"پرزہ", 3600),
                      core::amountColumn("Rate", "riT", u"ریٹ", 1600),
                      core::amountColumn("Qty", "tedad", u"تعداد", 1200),
                      core::amountColumn("Amount", "rqm", u"رقم", 1800)});

    MnuDelete = new QMenu(QStringLiteral("Delete"), this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));

    addButtons(core::documentButtons(
                   *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                           .leftTwips = core::inSteps(1200, 1800),
                           .tabIndexes = core::inSteps(9, 1),
                           .open = [this] { BtnOpen_Click(); },
                           .save = [this] { BtnSave_Click(); },
                           .remove = [this] { BtnDelete_Click(); }}),
               {.topTwips = 7600});
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Are you sure to close without save?"), AlertTitle});

    using B = core::Bind;
    m_header = core::HeaderBinding({
        {DtpDate, QStringLiteral("VoucherDate"), B::Date},
        {TxtStaffID, QStringLiteral("StaffID"), B::Code},
        {TxtTotalAmount, QStringLiteral("TotalAmount"), B::Amount},
    });
    if (ImgMin())
        ImgMin()->hide();
}

void FrmWorkerParts::wireRows() {
    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::Mechanics, TxtStaffID, TxtStaffName, BtnStaff);
    staff.emptiedWhenMissing = {TxtFName, TxtDesignation};
    // An empty code never names a mechanic: leaving it opens
    // the search.
    staff.empty = core::EmptyCode::OpensSearch;
    staff.passesWhenNamed = true;
    staff.afterF1 = [this] { return static_cast<QWidget*>(TxtPartID); };
    staff.afterButton = [this] { return static_cast<QWidget*>(TxtPartID); };
    staff.found = [this](const db::Recordset& row) {
        TxtFName->SetText(row.text(QStringLiteral("FName")));
        TxtDesignation->SetText(row.text(QStringLiteral("Designation")));
    };
    staff.nameDropped = [this] {
        TxtFName->SetText(QString());
        TxtDesignation->SetText(QString());
    };
    m_staffRow = std::make_unique<core::CodeRow>(*this, staff);
    m_partRow = std::make_unique<core::CodeRow>(
        *this,
        core::CodeRowDef{
            .code = TxtPartID,
            .name = TxtPartName,
            .button = BtnParts,
            .search =
                [](QWidget* owner) {
                    auto& search = core::SchParts::instance();
                    search.showModal(owner);
                    return search.ParaOutPID;
                },
            .nameSql = PartSql,
            .nameColumn = QStringLiteral("PartName"),
            .codeValue = [](const QString& text) { return wholeNumber(text); },
            .emptiedWhenMissing = {TxtPartID, TxtQty},
            .empty = core::EmptyCode::Passes,
            .passesWhenNamed = true,
            .afterF1 = [this] { return static_cast<QWidget*>(TxtPartRate); },
            .afterButton = [this] { return static_cast<QWidget*>(TxtPartRate); },
            .found =
                [this](const db::Recordset& row) {
                    TxtPartRate->SetText(core::plainNumber(row.number(QStringLiteral("PartRate"))));
                    markChanged();
                },
            .notFound = [this] { markChanged(); },
            .nameDropped = [this] { TxtPartRate->SetText(QString()); },
        });
}

void FrmWorkerParts::wireLines() {
    for (inkfield::Txt* box : {TxtPartRate, TxtQty})
        connect(
            box, &inkfield::TextBoxBase::Change, this,
            [this] { core::guarded([this] { ComputeAmount(); }); }, Qt::DirectConnection);
    focus().onLostFocus(TxtQty, [this] { AddLine(); });
    focus().onLostFocus(TxtAmount, [this] {
        QWidget* next = focus().activeControl();
        if (next != TxtPartID && next != TxtQty && next != TxtPartRate)
            AddLine();
    });
    m_lines = std::make_unique<core::LineRow>(
        *this, core::LineRowDef{
                   .grid = Grid,
                   .batch = &m_batch,
                   .keyBox = TxtPartID,
                   .locked = {TxtPartID, BtnParts},
                   // The line keeps its part: only rate, quantity and amount
                   // change.
                   .chosenFocus = [this] { return TxtPartRate; },
                   .show = [this] { ShowLine(); },
                   .clear = [this] { ClearLine(); },
                   // The row's own part, not whatever the line row holds now.
                   .gridLine = [this] { return partLine(wholeNumber(Grid->cellText(ID))); },
                   .changed = [this] { markChanged(); },
                   .total = TxtTotalAmount,
                   .totalRule = core::LineTotal::Running,
                   .menu = MnuDelete,
                   .removeAction = mniRemoveRow,
                   .lostLine = "The line being changed is no longer in the voucher's lines."});
}

// ---------------------------------------------------------------- opening and modes

void FrmWorkerParts::Form_Load() {
    DtpDate->setValue(QDate::currentDate());
    SetMode(core::Mode::New);
    applyViewOnly();
}

void FrmWorkerParts::modeEntered(core::Mode mode) {
    switch (mode) {
    case core::Mode::New:
        ClearControls();
        TxtVoucherID->SetText(QString::number(NextVoucherID()));
        TxtPartID->SetEnabled(true);
        BtnParts->setEnabled(true);
        focusIfEnabled(DtpDate, true);
        openBatch(0, true);
        m_newVoucher = true;
        m_loaded.reset();
        m_lines->startNew();
        break;
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        focusIfEnabled(DtpDate, true);
        m_newVoucher = false;
        m_lines->startNew();
        break;
    }
}

void FrmWorkerParts::ClearControls() {
    clearBoxes();
    m_lines->reset();
}

int FrmWorkerParts::NextVoucherID() {
    return core::nextDocumentNumber(QStringLiteral("WorkShopPartsHeader"),
                                    QStringLiteral("VoucherID"));
}

// ---------------------------------------------------------------- mechanic and part

bool FrmWorkerParts::LookupStaff(int mode) {
    return m_staffRow->Lookup(mode);
}

bool FrmWorkerParts::LookupPart(int mode) {
    return m_partRow->Lookup(mode);
}

void FrmWorkerParts::ComputeAmount() {
    TxtAmount->SetText(core::plainNumber(core::leadingNumber(TxtPartRate->Text()) *
                                         core::leadingNumber(TxtQty->Text())));
}

// ---------------------------------------------------------------- lines

QList<db::Condition> FrmWorkerParts::partLine(const QVariant& part) {
    // Text that is no part number matches no line.
    if (part.isNull())
        return {};
    return {{QStringLiteral("PartID"), db::Match::Equals, part.toInt()}};
}

void FrmWorkerParts::AddLine() {
    core::guarded([&] {
        // A line row left wholly empty (Esc, or passing through on the way
        // elsewhere) is no line to complete.
        if (TxtPartID->Text().trimmed().isEmpty() && TxtPartRate->Text().trimmed().isEmpty() &&
            TxtQty->Text().trimmed().isEmpty() && TxtAmount->Text().trimmed().isEmpty())
            return;
        struct Required {
            inkfield::Txt* box;
            const char* text;
        };
        for (const Required& r :
             {Required{TxtPartID, "Enter Part ID."}, Required{TxtPartRate, "Enter Part Rate."},
              Required{TxtQty, "Enter Quantity."}, Required{TxtAmount, "Enter Amount."}}) {
            if (r.box->Text().trimmed().isEmpty()) {
                ui::msgBox(QString::fromLatin1(r.text), ui::MsgButtons::Ok,
                           ui::MsgIcon::Exclamation, AlertTitle, this);
                focusIfEnabled(r.box);
                return;
            }
        }
        // Only a part number can be stored: any other text is no part.
        const QVariant part = wholeNumber(TxtPartID->Text());
        if (part.isNull()) {
            ui::msgBox(QStringLiteral("Enter Part ID."), ui::MsgButtons::Ok,
                       ui::MsgIcon::Exclamation, AlertTitle, this);
            focusIfEnabled(TxtPartID);
            return;
        }
        const QList<db::Condition> line = partLine(part);
        if (!m_lines->admits(line)) {
            ui::msgBox(QStringLiteral("This Part ID Already Exists."), ui::MsgButtons::Ok,
                       ui::MsgIcon::Information, AlertTitle, this);
            focusIfEnabled(TxtPartID, true);
            return;
        }
        const double rate = core::leadingNumber(TxtPartRate->Text());
        const double qty = core::leadingNumber(TxtQty->Text());
        const double amount = core::leadingNumber(TxtAmount->Text());
        m_lines->write({.line = line,
                        .keys = {{QStringLiteral("PartID"), part.toInt()}},
                        .keyCells = {{ID, QString::number(part.toInt())}},
                        .values = {{QStringLiteral("Rate"), rate},
                                   {QStringLiteral("Qty"), qty},
                                   {QStringLiteral("Amount"), amount}},
                        .cells = {{QStringLiteral("Name"), TxtPartName->Text()},
                                  {QStringLiteral("Rate"), core::plainNumber(rate)},
                                  {QStringLiteral("Qty"), core::plainNumber(qty)},
                                  {QStringLiteral("Amount"), core::plainNumber(amount)}}});
    });
}

void FrmWorkerParts::ShowLine() {
    TxtPartID->SetText(Grid->cellText(ID).trimmed());
    TxtPartName->SetText(Grid->cellText(QStringLiteral("Name")));
    TxtPartRate->SetText(core::numberText(Grid->cell(QStringLiteral("Rate"))));
    TxtQty->SetText(core::numberText(Grid->cell(QStringLiteral("Qty"))));
    TxtAmount->SetText(core::numberText(Grid->cell(QStringLiteral("Amount"))));
}

void FrmWorkerParts::ClearLine() {
    TxtPartID->SetEnabled(true);
    BtnParts->setEnabled(true);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtPartID, TxtPartName, TxtPartRate, TxtQty, TxtAmount})
        box->SetText(QString());
}

void FrmWorkerParts::openBatch(int voucher, bool empty) {
    if (m_batch.isOpen()) {
        m_batch.clearFilter();
        m_batch.close();
    }
    m_batch = db::LineBatch(core::connection(), empty ? NewBatchSql : BatchSql, {voucher},
                            QStringLiteral("WorkShopPartsBody"),
                            {QStringLiteral("VoucherID"), QStringLiteral("PartID")});
}

void FrmWorkerParts::LoadLines() {
    const QVariant number = wholeNumber(TxtVoucherID->Text());
    const int voucher = number.isNull() ? 0 : number.toInt();
    openBatch(voucher);
    if (m_batch.recordCount() == 0)
        return;
    db::Recordset rs = core::connection().execute(LinesShownSql, {voucher});
    m_lines->showLines(rs, [](const db::Recordset& line) {
        return QVariantHash{
            {ID, line.text(QStringLiteral("PartID"))},
            {QStringLiteral("Name"), line.text(QStringLiteral("PartName"))},
            {QStringLiteral("Rate"), core::numberText(line.value(QStringLiteral("Rate")))},
            {QStringLiteral("Qty"), core::numberText(line.value(QStringLiteral("Qty")))},
            {QStringLiteral("Amount"), core::plainNumber(line.number(QStringLiteral("Amount")))},
        };
    });
}

void FrmWorkerParts::LoadVoucher() {
    const core::RedrawOff redraw(Grid);
    const QVariant number = wholeNumber(TxtVoucherID->Text());
    db::Connection& conn = core::connection();
    // The header as it stands before anything of the voucher is read: a
    // save made meanwhile, if only to its parts, makes the later save refuse.
    QVariantHash loaded = core::DocumentSave::snapshot(conn, QStringLiteral("WorkShopPartsHeader"),
                                                       {QStringLiteral("VoucherID")}, {number});
    db::Recordset rs = conn.execute(VoucherSql, {number});
    if (rs.recordCount() <= 0) {
        // Removed by another window since it was listed.
        SetMode(core::Mode::New);
        ui::msgBox(QStringLiteral("This voucher is no longer saved."), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
        return;
    }
    ClearControls();
    TxtVoucherID->SetText(rs.text(QStringLiteral("VoucherID")));
    DtpDate->setValue(rs.date(QStringLiteral("VoucherDate")));
    TxtStaffID->SetText(rs.text(QStringLiteral("StaffID")));
    TxtStaffName->SetText(rs.text(QStringLiteral("Name")));
    TxtFName->SetText(rs.text(QStringLiteral("FName")));
    TxtDesignation->SetText(rs.text(QStringLiteral("Designation")));
    LoadLines();
    SetMode(core::Mode::Opened);
    m_loaded = std::move(loaded);
}

// ---------------------------------------------------------------- keys and commands

void FrmWorkerParts::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    QWidget* active = focus().activeControl();
    if (shift != ShiftMask::Ctrl) {
        if (keyCode == Key::Return && active == Grid) {
            keyCode = 0;
            core::guarded([this] { m_lines->choose(); });
            return;
        }
        if (keyCode == Key::Down) {
            keyCode = 0;
            focus().tabNext();
            return;
        }
        if (keyCode == Key::Escape) {
            keyCode = 0;
            core::guarded([this] { m_lines->escape(); });
            return;
        }
    }
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0 || shift != 0)
        return;
    if (keyCode == Key::F1) {
        if (active == TxtStaffID) {
            keyCode = 0;
            m_staffRow->F1();
        } else if (active == TxtPartID) {
            keyCode = 0;
            m_partRow->F1();
        }
        return;
    }
    if (keyCode == Key::F12 && active == TxtPartID) {
        keyCode = 0;
        if (BtnSave->isEnabled())
            focus().moveFocus(BtnSave);
    }
}

} // namespace dealdesk
