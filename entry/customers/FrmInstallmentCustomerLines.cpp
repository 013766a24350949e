// The products page: the line row above the grid, the account's lines held
// in LineBatch until the save writes them, and the total.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/LineRow.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>

namespace dealdesk {

namespace {

const QString LineBatchSql =
    QStringLiteral("SELECT * FROM InsCustomerBody WHERE InsCustomerID = ? ORDER BY serialno");
// Every line is shown, also one whose product has left the product list:
// the total must agree with the lines the save writes back.
const QString LinesShownSql =
    QStringLiteral("SELECT p.ProductName AS ProductName, b.* FROM InsCustomerBody b "
                   "LEFT JOIN Products p ON p.ProductID = b.ProductID "
                   "WHERE b.InsCustomerID = ? ORDER BY b.serialno");
const QString ChassisOwnerSql = QStringLiteral("SELECT InsCustomerID FROM FunGetCustomer(?)");

const QString ID = QStringLiteral("ID");

QVariant textOrNull(const QString& trimmed) {
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace

void FrmInstallmentCustomer::wireLines() {
    using B = core::Bind;
    m_lineView = core::LineBinding({
        {ID, QStringLiteral("ProductID"), B::Text},
        {QStringLiteral("Name"), QStringLiteral("ProductName"), B::Text},
        {QStringLiteral("EngineNo"), QStringLiteral("EngineNo"), B::Text},
        {QStringLiteral("ChasisNo"), QStringLiteral("ChasisNo"), B::Text},
        {QStringLiteral("VehicleNo"), QStringLiteral("VehicleNo"), B::Text},
        {QStringLiteral("Colour"), QStringLiteral("Colour"), B::Text},
        {QStringLiteral("Price"), QStringLiteral("Price"), B::Number},
        {QStringLiteral("Qty"), QStringLiteral("Qty"), B::Number},
        {QStringLiteral("Amount"), QStringLiteral("Amount"), B::Number},
    });
    // The product code row: a code shown with its name is not checked again.
    core::CodeRowDef product = core::productRow(TxtProductID, TxtProductName, BtnProduct);
    product.emptiedWhenMissing = {TxtAmount};
    product.empty = core::EmptyCode::PassesBare;
    product.passesWhenNamed = true;
    product.afterF1 = [this] { return TxtQty; };
    product.afterButton = [this] { return TxtQty; };
    product.found = [this](const db::Recordset& rs) {
        TxtPrice->SetText(core::plainNumber(rs.number(QStringLiteral("InstallmentRate"))));
        TxtQty->SetText(QStringLiteral("1"));
    };
    m_productRow = std::make_unique<core::CodeRow>(*this, product);
    m_codeRows << m_productRow.get();
    focus().onLostFocus(TxtProductID,
                        [this] { core::guarded([this] { TxtProductID_LostFocus(); }); });
    for (inkfield::Txt* box : {TxtPrice, TxtQty})
        connect(
            box, &inkfield::TextBoxBase::Change, this,
            [this] { core::guarded([this] { ComputeAmount(); }); }, Qt::DirectConnection);
    focus().onLostFocus(TxtQty, [this] { core::guarded([this] { TxtQty_LostFocus(); }); });
    for (inkfield::Txt* box : {TxtChasisNo, TxtEngineNo}) {
        connect(
            box, &inkfield::TextBoxBase::KeyDown, this,
            [this, box](int& keyCode, int&) {
                if (keyCode == ui::Key::F1)
                    core::guarded([&] { ShowChassisOwner(box); });
            },
            Qt::DirectConnection);
    }
    m_lines = std::make_unique<core::LineRow>(
        *this, core::LineRowDef{.grid = Grid,
                                .batch = &m_lineBatch,
                                .keyBox = TxtProductID,
                                .locked = {TxtProductID, BtnProduct, TxtEngineNo},
                                // The line stays itself: only its price, quantity and unit
                                // data change.
                                .chosenFocus = [this] { return TxtPrice; },
                                .show = [this] { ShowLine(); },
                                .clear = [this] { ClearLine(); },
                                .gridLine =
                                    [this] {
                                        return unitOf(Grid->cellText(ID),
                                                      Grid->cellText(QStringLiteral("EngineNo")));
                                    },
                                .changed = [this] { SetMode(core::Mode::Changed); },
                                .total = TxtTotalAmount,
                                .totalRule = core::LineTotal::Running,
                                .menu = MnuDelete,
                                .removeAction = mniRemoveRow,
                                .lostLine =
                                    "The line being changed is no longer in the account's lines."});
}

// ---------------------------------------------------------------- product code

bool FrmInstallmentCustomer::LookupProduct(int mode) {
    return m_productRow->Lookup(mode);
}

void FrmInstallmentCustomer::TxtProductID_LostFocus() {
    // Enter and Tab go from the product straight to the price; the unit's
    // numbers are reached with the mouse, or backwards from the price.
    QWidget* next = focus().activeControl();
    if (next == TxtEngineNo || next == TxtChasisNo)
        focusIfEnabled(TxtPrice);
}

void FrmInstallmentCustomer::TxtQty_LostFocus() {
    if (focus().activeControl() != TxtPrice)
        AddLine();
}

void FrmInstallmentCustomer::ComputeAmount() {
    TxtAmount->SetText(core::plainNumber(core::leadingNumber(TxtQty->Text()) *
                                         core::leadingNumber(TxtPrice->Text())));
}

// ---------------------------------------------------------------- lines

void FrmInstallmentCustomer::AddLine() {
    for (inkfield::Txt* box : {TxtProductID, TxtQty, TxtPrice, TxtAmount}) {
        if (box->Text().trimmed().isEmpty()) {
            focusIfEnabled(box, true);
            return;
        }
    }
    const QString product = TxtProductID->Text().trimmed();
    const QString engine = TxtEngineNo->Text().trimmed();
    const QList<db::Condition> line = unitOf(product, engine);
    if (!m_lines->admits(line)) {
        ui::msgBox(QStringLiteral("The record already exist"), ui::MsgButtons::Ok,
                   ui::MsgIcon::None, QString(), this);
        ClearLine();
        focusIfEnabled(TxtProductID);
        return;
    }

    const double price = core::leadingNumber(TxtPrice->Text());
    const double qty = core::leadingNumber(TxtQty->Text());
    const double amount = core::leadingNumber(TxtAmount->Text());
    const QString chassis = TxtChasisNo->Text().trimmed();
    const QString vehicle = TxtVehicleNo->Text().trimmed();
    const QString colour = TxtColour->Text().trimmed();
    m_lines->write(
        {.line = line,
         .keys = {{QStringLiteral("ProductID"), product}, {QStringLiteral("EngineNo"), engine}},
         .keyCells = {{ID, product}, {QStringLiteral("EngineNo"), engine}},
         .values = {{QStringLiteral("ChasisNo"), textOrNull(chassis)},
                    {QStringLiteral("VehicleNo"), textOrNull(vehicle)},
                    {QStringLiteral("Colour"), textOrNull(colour)},
                    {QStringLiteral("Price"), price},
                    {QStringLiteral("Qty"), qty},
                    {QStringLiteral("Amount"), amount}},
         .cells = {{QStringLiteral("Name"), TxtProductName->Text()},
                   {QStringLiteral("ChasisNo"), chassis},
                   {QStringLiteral("VehicleNo"), vehicle},
                   {QStringLiteral("Colour"), colour},
                   {QStringLiteral("Price"), price},
                   {QStringLiteral("Qty"), qty},
                   {QStringLiteral("Amount"), amount}}});
}

QList<db::Condition> FrmInstallmentCustomer::unitOf(const QString& product, const QString& engine) {
    return {db::Condition{QStringLiteral("ProductID"), db::Match::Equals, product,
                          db::Compare::IgnoreCase},
            db::Condition{QStringLiteral("EngineNo"), db::Match::Equals, engine,
                          db::Compare::IgnoreCase}};
}

void FrmInstallmentCustomer::ShowLine() {
    const QString id = Grid->cellText(ID);
    TxtProductID->SetText(id);
    TxtProductName->SetText(Grid->cellText(QStringLiteral("Name")));
    TxtEngineNo->SetText(Grid->cellText(QStringLiteral("EngineNo")));
    TxtChasisNo->SetText(Grid->cellText(QStringLiteral("ChasisNo")));
    TxtVehicleNo->SetText(Grid->cellText(QStringLiteral("VehicleNo")));
    TxtColour->SetText(Grid->cellText(QStringLiteral("Colour")));
    TxtPrice->SetText(core::numberText(Grid->cell(QStringLiteral("Price"))));
    TxtQty->SetText(core::numberText(Grid->cell(QStringLiteral("Qty"))));
    TxtAmount->SetText(core::numberText(Grid->cell(QStringLiteral("Amount"))));
}

void FrmInstallmentCustomer::ClearLine() {
    TxtProductID->SetEnabled(true);
    BtnProduct->setEnabled(true);
    TxtEngineNo->SetEnabled(true);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtEngineNo, TxtChasisNo, TxtVehicleNo, TxtColour,
             TxtQty, TxtPrice, TxtAmount})
        box->SetText(QString());
}

void FrmInstallmentCustomer::openLineBatch(const QString& account) {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    m_lineBatch = db::LineBatch(core::connection(), LineBatchSql, {account},
                                QStringLiteral("InsCustomerBody"), {QStringLiteral("serialno")},
                                QStringLiteral("serialno"));
}

void FrmInstallmentCustomer::LoadLines() {
    const QString account = TxtInsCustomerID->Text().trimmed();
    openLineBatch(account);
    if (m_lineBatch.recordCount() == 0) {
        m_lines->reset();
        return;
    }
    db::Recordset rs = core::connection().execute(LinesShownSql, {account});
    m_lines->showLines(rs, [this](const db::Recordset& line) { return m_lineView.cells(line); });
}

void FrmInstallmentCustomer::ShowChassisOwner(inkfield::Txt* box) {
    db::Recordset rs = core::connection().execute(ChassisOwnerSql, {box->Text()});
    if (rs.eof())
        return;
    const QString owner = rs.text(QStringLiteral("InsCustomerID"));
    ui::msgBox(owner.isEmpty() ? QStringLiteral("No account holds this unit.") : owner,
               ui::MsgButtons::Ok, ui::MsgIcon::None, QStringLiteral("Customer ID"), this);
}

} // namespace dealdesk
