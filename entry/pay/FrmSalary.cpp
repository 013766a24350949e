#include "entry/pay/FrmSalary.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/NumberText.h"
#include "core/state/Declarations.h"
#include "db/Recordset.h"
#include "entry/pay/CrpSalary.h"
#include "entry/pay/SalaryCalculator.h"
#include "entry/pay/SchSalary.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLinearGradient>

#include <cmath>

namespace dealdesk {

using ui::px;

namespace {

// The pay statement, also what Open shows: the saved row with the staff
// member's details.
const QString StatementSql = QStringLiteral(
    "SELECT s.*, st.Name AS name, st.FName AS fname, st.Address AS Address, "
    "st.Designation AS designation FROM Salaries s INNER JOIN Staff st ON st.StaffID = s.StaffID "
    "WHERE s.StaffID = ? AND s.SalaryMonth = ?");

// Amounts as the boxes show them: plain decimal text, no grouping.
QString amountText(double value) {
    return core::plainNumber(value);
}

} // namespace

PayKind FrmSalary::salaryKind() {
    return {
        .objectName = "FrmSalary",
        .windowText = QStringLiteral("Salary"),
        .menuKey = QString::fromLatin1(MenuKey),
        .widthTwips = 12000,
        .heightTwips = 9300,
        .staff = core::StaffKind::NotMechanics,
        .emptyCode = core::EmptyCode::Passes,
        .passesWhenNamed = true,
        .missEmptiesDetails = false,
        .notesSavedPay = true,
        .hourglass = true,
        .headerTable = QStringLiteral("Salaries"),
        .headerSql = StatementSql,
        .clashText = QStringLiteral("The salary of this staff member for this month has just been "
                                    "saved by another user. Nothing was saved; open it to see it."),
        .printQuestion = QStringLiteral("Do you want to print this Salary"),
        .statementSql = StatementSql,
        .statement = [] { return std::make_shared<CrpSalary>(); },
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchSalary::instance();
                search.showModal(owner);
                return PayChoice{search.ParaOutStaffID, search.ParaOutDate};
            },
        .captions = fieldStaffCaptions(),
    };
}

FrmSalary::FrmSalary(QWidget* parent)
    : PayWindow(parent, salaryKind()) {
    QLinearGradient g(0, 0, 0, px(9300));
    g.setColorAt(0, QColor(0xe8, 0xf0, 0xe4));
    g.setColorAt(1, QColor(0xc8, 0xdc, 0xc4));
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(g));
    setPalette(p);
    setAutoFillBackground(true);
    build();
}

FrmSalary::~FrmSalary() = default;

// ---------------------------------------------------------------- layout

void FrmSalary::layOutPage() {
    using K = core::ControlKind;
    const PayCaptions& c = kind().captions;
    // The staff details along the top, right to left, each caption above
    // the right end of its box.
    const int row1 = 1000, row2 = 1960, row3 = 2920;
    QList<core::ControlDef> rows;
    detailRows(rows,
               {.code = {10200, row1, 1500},
                .dotsLeft = 9780,
                .name = {5900, row1, 3700},
                .father = {1800, row1, 3900},
                .designation = {8100, row2, 3600},
                .month = {9600, row3, 2100}},
               c, true);
    captioned(rows,
              {.kind = K::UTxt,
               .slot = &TxtAddress,
               .name = "TxtAddress",
               .at = {1800, row2, 6100},
               .maxLength = 200,
               .disabled = true},
              {.glyphs = "\xC8\x4F\x85\x20", .word = u" پتہ"});

    // The amounts in two columns, each caption to the right of its box;
    // every box coloured as required, every typed one masked.
    auto earning = [](inkfield::Txt** slot, const char* name, const char* glyphs,
                      const char16_t* word) {
        return AmountBox{slot, name, {.glyphs = glyphs, .word = word}, -1, 0};
    };
    const QList<AmountBox> right = {
        {&TxtPay, "TxtPay", c.pay, -1, 0},
        earning(&TxtRecoveryCommission, "TxtRecoveryCommission",
                "\xC4\x73\xCF\xC1\xBA\x20\xCE\xBE\xCC\x78\xCB", u"وصولی کمیشن"),
        earning(&TxtRecoveryPrize, "TxtRecoveryPrize",
                "\xBF\x42\xA9\xC6\x41\x20\xCE\xBE\xCC\x78\xCB", u"وصولی انعام"),
        earning(&TxtSaleCommission, "TxtSaleCommission", "\xC4\x73\xCF\xC1\xBA\x20\xBC\xCF\x70",
                u"سیل کمیشن"),
        earning(&TxtSalePrize, "TxtSalePrize", "\xBF\x42\xA9\xC6\x41\x20\xBC\xCF\x70",
                u"سیل انعام"),
        earning(&TxtOrderCommission, "TxtOrderCommission",
                "\xC4\x73\xCF\xC1\xBA\x20\x69\x94\x69\x43", u"آرڈر کمیشن"),
        earning(&TxtOrderPrize, "TxtOrderPrize", "\xBF\x42\xA9\xC6\x41\x20\x69\x94\x69\x43",
                u"آرڈر انعام"),
        earning(&TxtSupplyCommission, "TxtSupplyCommission",
                "\xC4\x73\xCF\xC1\xBA\x20\xCE\xD8\xDD\x84\x70", u"سپلائی کمیشن"),
        {&TxtOthers, "TxtOthers", c.others, 4, 1},
    };
    const AmountsAt column{.boxLeft = 6900,
                           .top = 3600,
                           .step = 500,
                           .captionWidth = 2400,
                           .captionHeight = 420,
                           .required = true};
    amountRows(rows, right, column);
    AmountsAt left = column;
    left.boxLeft = 600;
    amountRows(rows, deductionBoxes(5, true), left);
    core::layOut(*this, this, rows);

    addGenerateButton(QStringLiteral("Calculate"), 8100, row3);
    addAdvanceLabel(5600, row3);

    // The recovery figures of the area, in two rows under the left column.
    auto figure = [](QLabel** label, const char* name, int left, int top) {
        return core::ControlDef{.kind = K::Label,
                                .slot = label,
                                .name = name,
                                .text = "0",
                                .at = {left, top, 700, 400},
                                .alignment = Qt::AlignRight | Qt::AlignVCenter};
    };
    core::layOut(*this, this,
                 {
                     figure(&LblTotalCards, "LblTotalCards", 600, 7200),
                     figure(&LblMonthlyCards, "LblMonthlyCards", 3400, 7200),
                     figure(&LblRecoveryCards, "LblRecoveryCards", 600, 7700),
                     figure(&LblPercentage, "LblPercentage", 3400, 7700),
                     {.kind = K::Label,
                      .slot = &Label23,
                      .name = "Label23",
                      .text = "%",
                      .at = {4150, 7700, 300, 400}},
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
    addPayButtons(1200, 8, 8400);
}

core::HeaderBinding FrmSalary::amountsBinding() {
    using B = core::Bind;
    // Save writes the fourteen amounts in this order; an empty box is 0.
    return core::HeaderBinding({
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
}

void FrmSalary::detailsShown(const db::Recordset& row) {
    TxtAddress->SetText(row.text(QStringLiteral("Address")));
}

QList<inkfield::Txt*> FrmSalary::earnings() const {
    // Left to right, as the pay statement adds them.
    return {TxtRecoveryCommission, TxtRecoveryPrize, TxtSaleCommission,  TxtSalePrize,
            TxtOrderCommission,    TxtOrderPrize,    TxtSupplyCommission};
}

// ---------------------------------------------------------------- Calculate

void FrmSalary::generate() {
    // Worked out in full before anything is shown: a failing step leaves
    // every box as it was.
    SalaryCalculator calculator(core::connection(), staffCode(), salaryMonth());
    const SalaryFigures figures = calculator.calculate();
    showFigures(figures);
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

} // namespace dealdesk
