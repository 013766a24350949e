#include "entry/vouchers/VoucherWindow.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/DocumentButtons.h"
#include "core/kit/DocumentNumber.h"
#include "core/kit/GridColumns.h"
#include "core/kit/LineRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/kit/ProperCase.h"
#include "core/kit/UrduCaption.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace dealdesk {

namespace {} // namespace

VoucherWindow::VoucherWindow(VoucherKind kind, QList<KindButton> extraButtons)
    : core::EntryWindow(nullptr, 12000, 9000, kind.windowText)
    , m_kind(std::move(kind)) {
    setObjectName(QString::fromLatin1(m_kind.objectName));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xdc, 0xe6, 0xf0));
    setPalette(p);
    setAutoFillBackground(true);
    setCloseQuestion(core::CloseQuestion{QStringLiteral("Are you sure to close without save?"),
                                         QStringLiteral("Alert")});
    buildControls(extraButtons);
    wireCodeRows();
    wireLineRow();
    core::guarded([this] { Form_Load(); });
}

VoucherWindow::~VoucherWindow() = default;

// ---------------------------------------------------------------- layout

void VoucherWindow::buildControls(const QList<KindButton>& extraButtons) {
    using K = core::ControlKind;
    auto caption = [](const char* keys, const char16_t* word, int left, int top, int width) {
        return core::ControlDef{
            .kind = K::UrduLabel, .caption = keys, .word = word, .at = {left, top, width, 420}};
    };
    // Right to left as the captions read: codes at the right, their names
    // beside them; the date and the number at the left. Each caption stands
    // in the room between the row above and its box.
    const int row1 = 780, row2 = 1680, row3 = 2580, lineRow = 3480;
    QList<core::ControlDef> rows = {
        caption("elaqo", u"علاقہ", 10080, row1 - 420, 1140),
        {.kind = K::Txt,
         .slot = &TxtAreaCode,
         .name = "TxtAreaCode",
         .at = {10080, row1, 1140},
         .tabIndex = 0,
         .maxLength = 5,
         .nc = true,
         .required = true,
         .marksChange = m_kind.everyBoxMarksChange},
        {.kind = K::Dots, .slot = &BtnArea, .name = "BtnArea", .at = {9720, row1}},
        {.kind = K::UTxt,
         .slot = &TxtAreaName,
         .name = "TxtAreaName",
         .at = {7080, row1, 2580},
         .nc = true,
         .disabled = true},
        caption("tariK", u"تاریخ", 2280, row1 - 420, 1800),
        {.kind = K::Date,
         .slot = &DtpDate,
         .name = "DtpDate",
         .at = {2280, row1, 1800},
         .tabIndex = m_kind.staff ? 4 : 2,
         .format = "dd/MM/yyyy"},
        caption("wawcr nmbr", u"واوچر نمبر", 360, row1 - 420, 1500),
        {.kind = K::Txt,
         .slot = &TxtVoucher,
         .name = "TxtVoucher",
         .at = {360, row1, 1500},
         .tabIndex = m_kind.numberTyped ? 3 : -1,
         .required = m_kind.numberTyped,
         .disabled = !m_kind.numberTyped,
         .marksChange = m_kind.everyBoxMarksChange},
    };
    if (m_kind.staff) {
        rows += {
            caption("ay aim", u"اے ایم", 10080, row2 - 420, 1140),
            {.kind = K::Txt,
             .slot = &TxtAMCode,
             .name = "TxtAMCode",
             .at = {10080, row2, 1140},
             .tabIndex = 1,
             .maxLength = 10,
             .nc = true,
             .required = true},
            {.kind = K::Dots, .slot = &BtnAM, .name = "BtnAM", .at = {9720, row2}},
            {.kind = K::UTxt,
             .slot = &TxtAMStaffName,
             .name = "TxtAMStaffName",
             .at = {7080, row2, 2580},
             .nc = true,
             .disabled = true},
            caption("ais ay aim", u"ایس اے ایم", 5760, row2 - 420, 1140),
            {.kind = K::Txt,
             .slot = &TxtSAMCode,
             .name = "TxtSAMCode",
             .at = {5760, row2, 1140},
             .tabIndex = 2,
             .maxLength = 10,
             .nc = true,
             .required = true},
            {.kind = K::Dots, .slot = &BtnSAM, .name = "BtnSAM", .at = {5400, row2}},
            {.kind = K::UTxt,
             .slot = &TxtSAMStaffName,
             .name = "TxtSAMStaffName",
             .at = {2760, row2, 2580},
             .nc = true,
             .disabled = true},
            caption("wrkr", u"ورکر", 10080, row3 - 420, 1140),
            {.kind = K::Txt,
             .slot = &TxtStaffID,
             .name = "TxtStaffID",
             .at = {10080, row3, 1140},
             .tabIndex = 3,
             .maxLength = 10,
             .nc = true,
             .required = true,
             .marksChange = m_kind.everyBoxMarksChange},
            {.kind = K::Dots, .slot = &BtnStaff, .name = "BtnStaff", .at = {9720, row3}},
            {.kind = K::UTxt,
             .slot = &TxtStaffName,
             .name = "TxtStaffName",
             .at = {7080, row3, 2580},
             .nc = true,
             .disabled = true},
        };
    }
    rows += {
        caption("karD", u"کارڈ", 10080, lineRow - 420, 1140),
        {.kind = K::Txt,
         .slot = &TxtCID,
         .name = "TxtCID",
         .at = {10080, lineRow, 1140},
         .tabIndex = 5,
         .maxLength = 5,
         .required = true,
         .marksChange = m_kind.everyBoxMarksChange},
        {.kind = K::Dots, .slot = &BtnCustomer, .name = "BtnCustomer", .at = {9720, lineRow}},
        caption("nam", u"نام", 7080, lineRow - 420, 2580),
        {.kind = K::UTxt,
         .slot = &TxtCName,
         .name = "TxtCName",
         .at = {7080, lineRow, 2580},
         .disabled = true},
        caption("wldit", u"ولدیت", 4920, lineRow - 420, 2100),
        {.kind = K::UTxt,
         .slot = &TxtFName,
         .name = "TxtFName",
         .at = {4920, lineRow, 2100},
         .disabled = true},
        caption("xor", u"شہر", 3300, lineRow - 420, 1560),
        {.kind = K::UTxt,
         .slot = &TxtCity,
         .name = "TxtCity",
         .at = {3300, lineRow, 1560},
         .disabled = true},
    };
    if (m_kind.receipts) {
        rows += {
            caption("rsid nmbr", u"رسید نمبر", 1860, lineRow - 420, 1380),
            {.kind = K::Txt,
             .slot = &TxtReceiptNo,
             .name = "TxtReceiptNo",
             .at = {1860, lineRow, 1380},
             .tabIndex = 6,
             .masked = 1,
             .maxLength = 7,
             .required = true,
             .rightAlign = true},
        };
    }
    if (m_kind.remarks) {
        rows += {
            caption("rimarks", u"ریمارکس", 1860, lineRow - 420, 1380),
            {.kind = K::UTxt,
             .slot = &TxtRemarks,
             .name = "TxtRemarks",
             .at = {1860, lineRow, 1380},
             .tabIndex = 6,
             .marksChange = m_kind.everyBoxMarksChange},
        };
    }
    rows += {
        caption("rqm", u"رقم", 360, lineRow - 420, 1440),
        {.kind = K::Txt,
         .slot = &TxtAmount,
         .name = "TxtAmount",
         .at = {360, lineRow, 1440},
         .tabIndex = 7,
         .masked = m_kind.freeAmount ? 0 : 1,
         .maxLength = m_kind.freeAmount ? 0 : 7,
         .required = true,
         .rightAlign = true},
        {.kind = K::UrduLabel,
         .slot = &LblCaption,
         .name = "LblCaption",
         .caption = "baqi",
         .word = u"باقی",
         .at = {9000, 3960, 1000, 420}},
        {.kind = K::Label,
         .slot = &LblBalance,
         .name = "LblBalance",
         .at = {7080, 3960, 1800, 420},
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .fontPoints = 12,
         .fontName = "MS Sans Serif",
         .bold = true,
         .colour = Qt::red},
        {.kind = K::Grid,
         .slot = &Grid,
         .name = "Grid",
         .at = {360, 4440, 11280, 3060},
         .tabIndex = 8},
        caption("kl rqm", u"کل رقم", 2340, 7620, 1200),
        {.kind = K::Txt,
         .slot = &TxtTotalAmount,
         .name = "TxtTotalAmount",
         .at = {360, 7620, 1900},
         .disabled = true,
         .rightAlign = true},
        {.kind = K::Txt, .slot = &TxtInsCustomerID, .name = "TxtInsCustomerID", .at = {0, 0, 1000}},
    };
    core::layOut(*this, this, rows);
    TxtInsCustomerID->hide();
    DtpDate->setValue(QDate::currentDate());

    Grid->setLayoutDirection(Qt::RightToLeft);
    QList<ui::LineGridColumn> columns = {
        core::listColumn("ID", "karD", u"کارڈ", 900),
        {.key = QStringLiteral("InsCustomerID"), .hidden = true},
        core::urduColumn("Name", "nam", u"نام", 2800),
        core::urduColumn("FName", "wldit", u"ولدیت", 2400),
        core::urduColumn("City", "xor", u"شہر", 1800),
    };
    if (m_kind.remarks)
        columns.append(core::urduColumn("Remarks", "rimarks", u"ریمارکس", 1980));
    if (m_kind.receipts)
        columns.append(core::amountColumn("ReceiptNo", "rsid nmbr", u"رسید نمبر", 1200));
    columns.append(core::amountColumn("Amount", "rqm", u"رقم", 1400));
    Grid->setColumns(columns);

    MnuDelete = new QMenu(this);
    MnuDelete->setObjectName(QStringLiteral("MnuDelete"));
    mniRemoveRow = MnuDelete->addAction(QStringLiteral("Remove This Row"));
    mniRemoveRow->setObjectName(QStringLiteral("mniRemoveRow"));

    // The buttons along the bottom, left to right: the kind's own first.
    using M = core::InMode;
    QList<core::EntryButton> buttons;
    int left = 480;
    int tab = 9;
    const int step = 1500;
    for (int i = 0; i < extraButtons.size() && i < int(m_kindButtons.size()); ++i) {
        const KindButton& b = extraButtons.at(i);
        buttons.append({.button = &m_kindButtons.at(i),
                        .name = b.name,
                        .caption = b.caption,
                        .leftTwips = left,
                        .tabIndex = tab++,
                        .causesValidation = false,
                        .click = b.click,
                        .inNew = b.asRemove ? M::Off : M::On,
                        .inChanged = M::Off,
                        .inOpened = M::On,
                        .ctrlKey = b.ctrlKey});
        left += step;
    }
    buttons << core::documentButtons(
        *this, {.buttons = {&BtnOpen, &BtnClear, &BtnSave, &BtnDelete, &BtnClose},
                .leftTwips = core::inSteps(left, step),
                .tabIndexes = core::inSteps(tab, 1),
                .open = [this] { BtnOpen_Click(); },
                .save = [this] { BtnSave_Click(); },
                .remove = [this] { BtnDelete_Click(); }});
    addButtons(buttons);
    if (ImgMin())
        ImgMin()->hide();
}

void VoucherWindow::Form_Load() {
    DtpDate->setValue(QDate::currentDate());
    applyViewOnly();
    SetMode(core::Mode::New);
}

// ---------------------------------------------------------------- code rows

void VoucherWindow::wireCodeRows() {
    auto to = [](QWidget* w) { return [w] { return w; }; };
    // The check takes every area, whatever the user's branch, unless the
    // kind limits it: the search is limited to it in any case.
    const core::AreaLimit limit =
        m_kind.areaInUserBranch ? core::AreaLimit::UsersBranch : core::AreaLimit::EveryBranch;
    core::CodeRowDef area =
        m_kind.staff ? core::areaWithManagersRow(TxtAreaCode, TxtAreaName, BtnArea, limit)
                     : core::areaRow(TxtAreaCode, TxtAreaName, BtnArea, limit);
    area.empty = core::EmptyCode::OpensSearch;
    area.afterF1 = to(DtpDate);
    area.afterButton = to(m_kind.staff ? static_cast<QWidget*>(TxtAMCode) : DtpDate);
    if (m_kind.staff) {
        area.emptiedWhenMissing = {TxtAMCode, TxtAMStaffName, TxtSAMCode, TxtSAMStaffName};
        area.found = [this](const db::Recordset& rs) {
            // The area's managers stand in for codes not yet typed.
            if (TxtAMCode->Text().trimmed().isEmpty()) {
                TxtAMCode->SetText(rs.text(QStringLiteral("AMStaffID")));
                TxtAMStaffName->SetText(rs.text(QStringLiteral("AMName")));
            }
            if (TxtSAMCode->Text().trimmed().isEmpty()) {
                TxtSAMCode->SetText(rs.text(QStringLiteral("SAMStaffID")));
                TxtSAMStaffName->SetText(rs.text(QStringLiteral("SAMName")));
            }
        };
    }
    m_areaRow = std::make_unique<core::CodeRow>(*this, area);
    m_codeRows = {m_areaRow.get()};

    if (m_kind.staff) {
        auto manager = [&](inkfield::Txt* code, inkfield::UTxt* name, QPushButton* button,
                           QWidget* next) {
            core::CodeRowDef def =
                core::staffRow(core::StaffKind::FieldWorkers, code, name, button);
            def.empty = core::EmptyCode::OpensSearch;
            def.afterF1 = to(next);
            def.afterButton = to(next);
            return def;
        };
        m_amRow = std::make_unique<core::CodeRow>(
            *this, manager(TxtAMCode, TxtAMStaffName, BtnAM, TxtSAMCode));
        m_samRow = std::make_unique<core::CodeRow>(
            *this, manager(TxtSAMCode, TxtSAMStaffName, BtnSAM, TxtStaffID));
        // A worker already shown is not checked again.
        core::CodeRowDef worker =
            core::staffRow(core::StaffKind::NotMechanics, TxtStaffID, TxtStaffName, BtnStaff);
        worker.emptiedWhenMissing = {TxtStaffID};
        worker.empty = core::EmptyCode::OpensSearch;
        worker.passesWhenNamed = true;
        worker.afterF1 = to(DtpDate);
        worker.afterButton = to(DtpDate);
        m_workerRow = std::make_unique<core::CodeRow>(*this, worker);
        m_codeRows += {m_amRow.get(), m_samRow.get(), m_workerRow.get()};
    }

    focus().onLostFocus(TxtAreaCode, [this] {
        core::guarded([&] { TxtAreaCode->SetText(core::properCase(TxtAreaCode->Text())); });
    });
}

bool VoucherWindow::LookupArea(int mode) {
    return m_areaRow->Lookup(mode);
}

bool VoucherWindow::LookupAreaManager(int mode) {
    return m_amRow && m_amRow->Lookup(mode);
}

bool VoucherWindow::LookupSecretaryAreaManager(int mode) {
    return m_samRow && m_samRow->Lookup(mode);
}

bool VoucherWindow::LookupWorker(int mode) {
    return m_workerRow && m_workerRow->Lookup(mode);
}

// ---------------------------------------------------------------- modes

void VoucherWindow::showBalance(bool shown) {
    LblBalance->setVisible(shown);
    LblCaption->setVisible(shown);
}

void VoucherWindow::modeEntered(core::Mode mode) {
    // The grid's leave routine does not run for the mode's focus moves: a
    // new or opened voucher starts with no line chosen in it.
    if (mode != core::Mode::Changed)
        m_lines->startNew();
    switch (mode) {
    case core::Mode::New:
        m_newVoucher = true;
        m_loaded.reset();
        TxtInsCustomerID->SetText(QString());
        ClearControls();
        TxtVoucher->SetText(QString::number(NextVoucherID()));
        TxtAreaCode->SetEnabled(true);
        BtnArea->setEnabled(true);
        if (m_kind.numberTyped)
            TxtVoucher->SetEnabled(true);
        TxtCID->SetEnabled(true);
        if (TxtReceiptNo)
            TxtReceiptNo->SetEnabled(true);
        BtnCustomer->setEnabled(true);
        LoadLines();
        showBalance(false);
        focusIfEnabled(TxtAreaCode, true);
        break;
    case core::Mode::Changed:
        break;
    case core::Mode::Opened:
        m_newVoucher = false;
        if (m_kind.numberTyped)
            TxtVoucher->SetEnabled(false);
        showBalance(false);
        if (m_kind.areaStaysOpen) {
            focusIfEnabled(TxtAreaCode, true);
        } else {
            // An opened voucher keeps its area.
            TxtAreaCode->SetEnabled(false);
            BtnArea->setEnabled(false);
            focusIfEnabled(TxtAMCode ? static_cast<QWidget*>(TxtAMCode) : TxtCID, true);
        }
        break;
    }
    kindModeEntered(mode);
}

void VoucherWindow::ClearControls() {
    // The header's codes and names and the line row's own boxes stay, so
    // the next voucher starts where the last one left off.
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtInsCustomerID, TxtTotalAmount, TxtCName, TxtFName, TxtCity})
        box->SetText(QString());
    if (TxtRemarks)
        TxtRemarks->SetText(QString());
    m_lines->reset();
    controlsCleared();
}

std::int32_t VoucherWindow::NextVoucherID() {
    return core::nextDocumentNumber(m_kind.headerTable, QStringLiteral("VoucherID"));
}

std::int32_t VoucherWindow::voucherNumber() const {
    return TxtVoucher->Text().trimmed().toInt();
}

bool VoucherWindow::numberIsValid() const {
    const QString text = TxtVoucher->Text().trimmed();
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const std::int32_t number = text.toInt(&ok);
    return ok && number >= 1;
}

QWidget* VoucherWindow::afterCustomer() const {
    if (TxtReceiptNo)
        return TxtReceiptNo;
    if (m_kind.remarksAfterCustomer && TxtRemarks)
        return TxtRemarks;
    return TxtAmount;
}

QWidget* VoucherWindow::editedLineFocus() const {
    return TxtAmount;
}

// ---------------------------------------------------------------- keys

void VoucherWindow::Form_KeyDown(int& keyCode, int shift) {
    using namespace ui;
    if (shift == ShiftMask::Ctrl && keyCode != Key::Return) {
        core::EntryWindow::Form_KeyDown(keyCode, shift);
        return;
    }
    QWidget* active = focus().activeControl();
    switch (keyCode) {
    case Key::Return:
        if (active == Grid) {
            keyCode = 0;
            m_lines->choose();
            return;
        }
        core::EntryWindow::Form_KeyDown(keyCode, shift);
        return;
    case Key::Down:
        keyCode = 0;
        focus().tabNext(false);
        return;
    case Key::Escape:
        keyCode = 0;
        m_lines->escape();
        return;
    case Key::F1:
        if (core::CodeRow* row = core::codeRowOf(m_codeRows, active)) {
            keyCode = 0;
            row->F1();
        } else if (active == TxtCID) {
            keyCode = 0;
            m_customerRow->F1();
        }
        return;
    case Key::F12:
        if (active == TxtCID) {
            keyCode = 0;
            if (BtnSave->isEnabled())
                focus().moveFocus(BtnSave);
        }
        return;
    default:
        core::EntryWindow::Form_KeyDown(keyCode, shift);
    }
}

} // namespace dealdesk
