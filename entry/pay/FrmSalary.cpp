#include "entry/pay/FrmSalary.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/CodeRow.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "entry/pay/PayWindowParts.h"
#include "entry/pay/SalaryCalculator.h"
#include "ui/CornerImage.h"
#include "ui/DatePicker.h"
#include "ui/Hourglass.h"
#include "ui/KeyCodes.h"
#include "ui/MessageBoxService.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>

#include <cmath>

namespace dealdesk {

using ui::px;

namespace {

const QString SavedSalarySql =
    QStringLiteral("SELECT COUNT(*) FROM Salaries WHERE StaffID = ? AND SalaryMonth = ?");
const QString OutstandingAdvanceSql = QStringLiteral("SELECT FunCurrentAdvance(?)");

const QString AlertTitle = QStringLiteral("Alert");

// Amounts as the boxes show them: plain decimal text, no grouping.
QString amountText(double value) {
    return core::plainNumber(value);
}

double valueOf(const inkfield::Txt* box) {
    return core::leadingNumber(box->Text());
}

} // namespace

FrmSalary::FrmSalary(QWidget* parent)
    : core::EntryWindow(parent, 12000, 9300) {
    setObjectName(QStringLiteral("FrmSalary"));
    QLinearGradient g(0, 0, 0, px(9300));
    g.setColorAt(0, QColor(0xe8, 0xf0, 0xe4));
    g.setColorAt(1, QColor(0xc8, 0xdc, 0xc4));
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(g));
    setPalette(p);
    setAutoFillBackground(true);
    buildControls();
    wireStaffRow();
    core::guarded([this] { Form_Load(); });
}

FrmSalary::~FrmSalary() = default;

// ---------------------------------------------------------------- layout

void FrmSalary::buildControls() {
    using K = core::ControlKind;
    // The staff details along the top, right to left, each caption above
    // the right end of its box.
    const int cap1 = 600, row1 = 1000, cap2 = 1560, row2 = 1960, cap3 = 2520, row3 = 2920;
    QList<core::ControlDef> rows = {
        {.kind = K::UrduLabel,
         .glyphs = "\x94\xCC\xBA",
         .word = u"کوڈ",
         .at = {10200, cap1, 1500, 400}},
        {.kind = K::Txt,
         .slot = &TxtStaffID,
         .name = "TxtStaffID",
         .at = {10200, row1, 1500},
         .tabIndex = 0,
         .required = true},
        {.kind = K::Dots,
         .slot = &BtnArea,
         .name = "BtnArea",
         .at = {9780, row1, 360},
         .tabIndex = 1},
        {.kind = K::UrduLabel,
         .glyphs = "\xBF\x42\xC6",
         .word = u"نام",
         .at = {5900, cap1, 3700, 400}},
        {.kind = K::UTxt,
         .slot = &TxtStaffName,
         .name = "TxtStaffName",
         .at = {5900, row1, 3700},
         .disabled = true},
        {.kind = K::UrduLabel,
         .glyphs = "\x4E\xD0\x66\xBE\xCB",
         .word = u"ولدیت",
         .at = {1800, cap1, 3900, 400}},
        {.kind = K::UTxt,
         .slot = &TxtFName,
         .name = "TxtFName",
         .at = {1800, row1, 3900},
         .maxLength = 100,
         .disabled = true},
        {.kind = K::UrduLabel,
         .glyphs = "\xC7\x66\xC9\xAA",
         .word = u"عہدہ",
         .at = {8100, cap2, 3600, 400}},
        {.kind = K::UTxt,
         .slot = &TxtDesignation,
         .name = "TxtDesignation",
         .at = {8100, row2, 3600},
         .maxLength = 50,
         .disabled = true},
        {.kind = K::UrduLabel,
         .glyphs = "\xC8\x4F\x85\x20",
         .word = u" پتہ",
         .at = {1800, cap2, 6100, 400}},
        {.kind = K::UTxt,
         .slot = &TxtAddress,
         .name = "TxtAddress",
         .at = {1800, row2, 6100},
         .maxLength = 200,
         .disabled = true},
        {.kind = K::UrduLabel,
         .glyphs = "\x62\xD0\x69\x42\x50",
         .word = u"تاریخ",
         .at = {9600, cap3, 2100, 400}},
        {.kind = K::Date,
         .slot = &DtpMonth,
         .name = "DtpMonth",
         .at = {9600, row3, 2100},
         .tabIndex = 2,
         .format = "MMM-yyyy"},
    };

    // The amounts in two columns, each caption to the right of its box.
    struct Amount {
        inkfield::Txt** slot;
        const char* name;
        const char* glyphs;
        const char16_t* word;
        int tabIndex; // -1: shown only
        bool masked;
    };
    const QList<Amount> right = {
        {&TxtPay, "TxtPay", "\x20\xC7\x41\xCC\x63\xC5\x50", u"تنخواہ ", -1, false},
        {&TxtRecoveryCommission, "TxtRecoveryCommission",
         "\xC4\x73\xCF\xC1\xBA\x20\xCE\xBE\xCC\x78\xCB", u"وصولی کمیشن", -1, false},
        {&TxtRecoveryPrize, "TxtRecoveryPrize", "\xBF\x42\xA9\xC6\x41\x20\xCE\xBE\xCC\x78\xCB",
         u"وصولی انعام", -1, false},
        {&TxtSaleCommission, "TxtSaleCommission", "\xC4\x73\xCF\xC1\xBA\x20\xBC\xCF\x70",
         u"سیل کمیشن", -1, false},
        {&TxtSalePrize, "TxtSalePrize", "\xBF\x42\xA9\xC6\x41\x20\xBC\xCF\x70", u"سیل انعام", -1,
         false},
        {&TxtOrderCommission, "TxtOrderCommission", "\xC4\x73\xCF\xC1\xBA\x20\x69\x94\x69\x43",
         u"آرڈر کمیشن", -1, false},
        {&TxtOrderPrize, "TxtOrderPrize", "\xBF\x42\xA9\xC6\x41\x20\x69\x94\x69\x43", u"آرڈر انعام",
         -1, false},
        {&TxtSupplyCommission, "TxtSupplyCommission",
         "\xC4\x73\xCF\xC1\xBA\x20\xCE\xD8\xDD\x84\x70", u"سپلائی کمیشن", -1, false},
        {&TxtOthers, "TxtOthers", "\x6A\xEE\xD0\x65", u"دیگر", 4, true},
    };
    const QList<Amount> left = {
        {&TxtAdvance, "TxtAdvance", "\x6E\xC6\x41\xCB\x95\xD0\x41", u"ایڈوانس", 5, true},
        {&TxtLess, "TxtLess", "\xCE\x50\xCC\x92\xBA", u"کٹوتی", 6, true},
        {&TxtTotal, "TxtTotal", "\xBC\x93\xCC\x93", u"ٹوٹل", -1, false},
        {&TxtGPFound, "TxtGPFound", "\x95\xC5\xB2\x20\xCE\x85\x20\xCE\x58", u"جی پی فنڈ", -1,
         false},
        {&TxtKFFound, "TxtKFFound", "\x95\xC5\xB2\x20\xB0\xD0\x41\x20\x9B\xBA", u"کے ایف فنڈ", -1,
         false},
        {&TxtRecoveryLoan, "TxtRecoveryLoan", "\x79\x6A\xB6\x20\xCE\xBE\xCC\x78\xCB", u"وصولی قرض",
         7, true},
        {&TxtRemaining, "TxtRemaining", "\xC0\xB6\x69\x20\x42\xD0\x20\x42\xB5\x4C", u"بقا یا رقم",
         -1, false},
    };
    auto column = [&rows](const QList<Amount>& amounts, int boxLeft) {
        int top = 3600;
        for (const Amount& a : amounts) {
            rows.append({.kind = K::Txt,
                         .slot = a.slot,
                         .name = a.name,
                         .at = {boxLeft, top, 1800},
                         .tabIndex = a.tabIndex,
                         .masked = a.masked ? 1 : 0,
                         .required = true,
                         .disabled = a.tabIndex < 0,
                         .rightAlign = true});
            rows.append({.kind = K::UrduLabel,
                         .glyphs = a.glyphs,
                         .word = a.word,
                         .at = {boxLeft + 1900, top, 2400, 420}});
            top += 500;
        }
    };
    column(right, 6900);
    column(left, 600);
    core::layOut(*this, this, rows);

    addGenerateButton(*this, QStringLiteral("Calculate"), 8100, row3);
    LblAdvance = advanceLabel(this, 5600, row3);

    // The recovery figures of the area, in two rows under the left column.
    auto figure = [this](QLabel*& label, const char* name, int left, int top) {
        label = new QLabel(QStringLiteral("0"), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(px(left), px(top), px(700), px(400));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    figure(LblTotalCards, "LblTotalCards", 600, 7200);
    figure(LblMonthlyCards, "LblMonthlyCards", 3400, 7200);
    figure(LblRecoveryCards, "LblRecoveryCards", 600, 7700);
    figure(LblPercentage, "LblPercentage", 3400, 7700);
    Label23 = new QLabel(QStringLiteral("%"), this);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label23->setGeometry(px(4150), px(7700), px(300), px(400));
    core::layOut(*this, this,
                 {
                     {.kind = K::UrduLabel,
                      .glyphs = "\x94\x69\x42\xBA\x20\xBC\xBA",
                      .word = u"کل کارڈ",
                      .at = {1350, 7200, 1900, 420}},
                     {.kind = K::UrduLabel,
                      .glyphs = "\x94\x69\x42\xBA\x20\xC8\xC6\x42\xCA\x42\xC2",
                      .word = u"ماہانہ کارڈ",
                      .at = {4150, 7200, 1900, 420}},
                     {.kind = K::UrduLabel,
                      .glyphs = "\x94\x69\x42\xBA\x20\xCD\x69\xCC\xB9\xD0\x69",
                      .word = u"ریکوری کارڈ",
                      .at = {1350, 7700, 1900, 420}},
                 });

    // Save and Calculate check the staff code first; the others leave it
    // as it stands.
    addButtons(payButtons(*this, 1200, 8), {.topTwips = 8400});
    setCloseQuestion(
        core::CloseQuestion{QStringLiteral("Do you want to close without save?"), AlertTitle, 2});

    using B = core::Bind;
    // Save writes the fourteen amounts in this order; an empty box is 0.
    m_amounts = core::HeaderBinding({
        {TxtPay, QStringLiteral("BasicSalary"), B::Amount},
        {TxtSaleCommission, QStringLiteral("SaleComm"), B::Amount},
        {TxtSalePrize, QStringLiteral("SalePrize"), B::Amount},
        {TxtOrderCommission, QStringLiteral("OrderComm"), B::Amount},
        {TxtOrderPrize, QStringLiteral("OrderPrize"), B::Amount},
        {TxtRecoveryCommission, QStringLiteral("RecComm"), B::Amount},
        {TxtRecoveryPrize, QStringLiteral("RecPrize"), B::Amount},
        {TxtSupplyCommission, QStringLiteral("SupplyComm"), B::Amount},
        {TxtGPFound, QStringLiteral("GPFund"), B::Amount},
        {TxtKFFound, QStringLiteral("KFFund"), B::Amount},
        {TxtRecoveryLoan, QStringLiteral("RecLoan"), B::Amount},
        {TxtOthers, QStringLiteral("Other"), B::Amount},
        {TxtAdvance, QStringLiteral("Advance"), B::Amount},
        {TxtLess, QStringLiteral("Less"), B::Amount},
    });
    m_details = core::HeaderBinding({
        {TxtStaffID, QStringLiteral("StaffID"), B::Text, core::BindWay::FillOnly},
        {TxtStaffName, QStringLiteral("name"), B::Text, core::BindWay::FillOnly},
        {TxtFName, QStringLiteral("fname"), B::Text, core::BindWay::FillOnly},
        {TxtAddress, QStringLiteral("Address"), B::Text, core::BindWay::FillOnly},
        {TxtDesignation, QStringLiteral("designation"), B::Text, core::BindWay::FillOnly},
    });
    keepTotalsCurrent(*this);
    keepOnFirstDay(DtpMonth);
    if (ImgMin())
        ImgMin()->hide();
}

void FrmSalary::wireStaffRow() {
    core::CodeRowDef staff =
        core::staffRow(core::StaffKind::NotMechanics, TxtStaffID, TxtStaffName, BtnArea);
    staff.emptiedWhenMissing = {TxtStaffID};
    staff.empty = core::EmptyCode::Passes;
    staff.passesWhenNamed = true;
    staff.afterF1 = [this] { return static_cast<QWidget*>(DtpMonth); };
    staff.afterButton = [this] { return static_cast<QWidget*>(DtpMonth); };
    staff.found = [this](const db::Recordset& row) { staffFound(row); };
    staff.notFound = [this] { LblAdvance->clear(); };
    staff.beforeQuery = [this](const QString& code) { noteSavedSalary(code); };
    m_staffRow = std::make_unique<core::CodeRow>(*this, staff);
}

// ---------------------------------------------------------------- opening and modes

void FrmSalary::Form_Load() {
    SetWindowText(QStringLiteral("Salary"));
    SetMode(core::Mode::New);
    const QDate today = QDate::currentDate();
    DtpMonth->setValue(QDate(today.year(), today.month(), 1));
    applyViewOnly();
}

void FrmSalary::modeEntered(core::Mode mode) {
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

void FrmSalary::ClearControls() {
    clearBoxes();
}

QDate FrmSalary::salaryMonth() const {
    const QDate d = DtpMonth->Value();
    return d.isValid() ? QDate(d.year(), d.month(), 1) : d;
}

QString FrmSalary::staffCode() const {
    return TxtStaffID->Text().trimmed();
}

// ---------------------------------------------------------------- staff lookup

bool FrmSalary::LookupStaff(int mode) {
    return m_staffRow->Lookup(mode);
}

void FrmSalary::noteSavedSalary(const QString& code) {
    // Only a note: the staff record's figures are shown all the same, and a
    // save then changes the saved row.
    if (core::connection().scalar(SavedSalarySql, {code, salaryMonth()}).toLongLong() > 0)
        ui::msgBox(QStringLiteral("Sarlary Already Exists"), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
}

void FrmSalary::staffFound(const db::Recordset& row) {
    db::Connection& conn = core::connection();
    TxtFName->SetText(row.text(QStringLiteral("FName")));
    TxtDesignation->SetText(row.text(QStringLiteral("Designation")));
    TxtAddress->SetText(row.text(QStringLiteral("Address")));
    auto shown = [&row](const char* column) {
        const QString c = QString::fromLatin1(column);
        return row.isNull(c) ? QString() : amountText(row.number(c));
    };
    TxtPay->SetText(shown("BasicSalary"));
    TxtGPFound->SetText(shown("GPFund"));
    TxtKFFound->SetText(shown("KFFund"));

    const QVariant outstanding = conn.scalar(OutstandingAdvanceSql, {staffCode()});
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

// ---------------------------------------------------------------- totals and Calculate

void FrmSalary::CalcTotals() {
    // Left to right, as the pay statement adds them.
    const double total = valueOf(TxtPay) - valueOf(TxtAdvance) - valueOf(TxtLess) +
                         valueOf(TxtRecoveryCommission) + valueOf(TxtRecoveryPrize) +
                         valueOf(TxtSaleCommission) + valueOf(TxtSalePrize) +
                         valueOf(TxtOrderCommission) + valueOf(TxtOrderPrize) +
                         valueOf(TxtSupplyCommission) + valueOf(TxtOthers);
    TxtTotal->SetText(amountText(total));
    const double net =
        valueOf(TxtTotal) - valueOf(TxtRecoveryLoan) - valueOf(TxtKFFound) - valueOf(TxtGPFound);
    TxtRemaining->SetText(amountText(net));
}

void FrmSalary::BtnGenerate_Click() {
    // The code typed but not yet looked up is checked first, as moving to
    // the button would.
    if (!focus().checkLeave())
        return;
    {
        ui::Hourglass wait;
        // Worked out in full before anything is shown: a failing step
        // leaves every box as it was.
        SalaryCalculator calculator(core::connection(), staffCode(), salaryMonth());
        const SalaryFigures figures = calculator.calculate();
        showFigures(figures);
    }
    if (!BtnSave->isEnabled())
        SetMode(core::Mode::Changed);
}

void FrmSalary::showFigures(const SalaryFigures& f) {
    auto put = [](inkfield::Txt* box, const std::optional<double>& value) {
        box->SetText(value ? amountText(*value) : QString());
    };
    put(TxtSaleCommission, f.saleCommission);
    put(TxtSalePrize, f.salePrize);
    put(TxtOrderCommission, f.orderCommission);
    put(TxtOrderPrize, f.orderPrize);
    put(TxtSupplyCommission, f.supplyCommission);
    put(TxtRecoveryCommission, f.recoveryCommission);
    put(TxtRecoveryPrize, f.recoveryPrize);
    LblTotalCards->setText(QString::number(f.figures.totalCards));
    LblRecoveryCards->setText(QString::number(f.figures.recoveryCards));
    LblMonthlyCards->setText(QString::number(f.figures.monthlyCards));
    // Two decimals, a half going to the even digit.
    const double hundredths = std::nearbyint(double(f.figures.percentage) * 100.0);
    LblPercentage->setText(core::plainNumber(hundredths / 100.0));
    TxtAdvance->SetText(amountText(f.advance));
    CalcTotals();
}

// ---------------------------------------------------------------- keys and closing

void FrmSalary::Form_KeyDown(int& keyCode, int shift) {
    core::EntryWindow::Form_KeyDown(keyCode, shift);
    if (keyCode == 0)
        return;
    if (shift == ui::ShiftMask::Ctrl && keyCode == 'G') {
        keyCode = 0;
        if (BtnGenerate->isVisibleTo(this) && BtnGenerate->isEnabled())
            core::guarded([this] { BtnGenerate_Click(); });
        return;
    }
    if (shift == 0 && keyCode == ui::Key::F1) {
        if (focus().activeControl() == TxtStaffID) {
            keyCode = 0;
            m_staffRow->F1();
        }
    }
}

void FrmSalary::BtnClear_Click() {
    SetMode(core::Mode::New);
}

void FrmSalary::BtnClose_Click() {
    close();
}

} // namespace dealdesk
