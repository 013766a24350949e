// The products page: the line row above the grid, the account's lines held
// in LineBatch until the save writes them, and the total.
#include "entry/customers/FrmInstallmentCustomer.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/MasterRows.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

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

// Turns the grid's drawing back on however the change ends.
class RedrawOff {
public:
    explicit RedrawOff(ui::LineGrid* grid)
        : m_grid(grid) {
        m_grid->setRedraw(false);
    }
    ~RedrawOff() { m_grid->setRedraw(true); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    ui::LineGrid* m_grid;
};

QVariant textOrNull(const QString& trimmed) {
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

QString cellNumberText(const QVariant& v) {
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return QString();
    return core::plainNumber(v.toDouble());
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
    focus().onGotFocus(Grid, [this] { core::guarded([this] { Grid_GotFocus(); }); });
    focus().onLostFocus(Grid, [this] { core::guarded([this] { Grid_LostFocus(); }); });
    connect(Grid, &ui::LineGrid::DblClick, this,
            [this] { core::guarded([this] { Grid_LostFocus(); }); });
    connect(Grid, &ui::LineGrid::RowChange, this,
            [this] { core::guarded([this] { Grid_RowChange(); }); });
    connect(Grid, &ui::LineGrid::MouseUp, this,
            [this](int button, int shift) { core::guarded([&] { Grid_MouseUp(button, shift); }); });
    connect(
        Grid, &ui::LineGrid::BeforeDelete, this,
        [this](bool& cancel, bool& prompt) {
            core::guarded([&] { Grid_BeforeDelete(cancel, prompt); });
        },
        Qt::DirectConnection);
    connect(mniRemoveRow, &QAction::triggered, this,
            [this] { core::guarded([this] { mniRemoveRow_Click(); }); });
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
    m_lineBatch.setFilter({db::Condition{QStringLiteral("ProductID"), db::Match::Equals, product,
                                         db::Compare::IgnoreCase},
                           db::Condition{QStringLiteral("EngineNo"), db::Match::Equals, engine,
                                         db::Compare::IgnoreCase}});
    if (m_lineIsNew && m_lineBatch.recordCount() > 0) {
        ui::msgBox(QStringLiteral("The record already exist"), ui::MsgButtons::Ok,
                   ui::MsgIcon::None, QString(), this);
        ClearLine();
        focusIfEnabled(TxtProductID);
        return;
    }
    if (!m_lineIsNew && (m_lineBatch.recordCount() == 0 || gridOnBlankRow()))
        throw std::runtime_error("The line being changed is no longer in the account's lines.");

    const double price = core::leadingNumber(TxtPrice->Text());
    const double qty = core::leadingNumber(TxtQty->Text());
    const double amount = core::leadingNumber(TxtAmount->Text());
    const QString chassis = TxtChasisNo->Text().trimmed();
    const QString vehicle = TxtVehicleNo->Text().trimmed();
    const QString colour = TxtColour->Text().trimmed();

    RedrawOff redraw(Grid);
    // The batch first: once it holds the line, the grid and the total
    // follow, and nothing in between can fail on the user's data.
    const bool added = m_lineIsNew;
    if (added) {
        m_lineBatch.addNew();
        m_lineBatch.setValue(QStringLiteral("ProductID"), product);
        m_lineBatch.setValue(QStringLiteral("EngineNo"), engine);
    }
    try {
        m_lineBatch.setValue(QStringLiteral("ChasisNo"), textOrNull(chassis));
        m_lineBatch.setValue(QStringLiteral("VehicleNo"), textOrNull(vehicle));
        m_lineBatch.setValue(QStringLiteral("Colour"), textOrNull(colour));
        m_lineBatch.setValue(QStringLiteral("Price"), price);
        m_lineBatch.setValue(QStringLiteral("Qty"), qty);
        m_lineBatch.setValue(QStringLiteral("Amount"), amount);
    } catch (...) {
        if (added)
            m_lineBatch.deleteCurrent();
        throw;
    }

    const double total = core::leadingNumber(TxtTotalAmount->Text());
    if (added) {
        Grid->moveLast();
        Grid->setCell(ID, product);
        Grid->setCell(QStringLiteral("EngineNo"), engine);
        TxtTotalAmount->SetText(core::plainNumber(amount + total));
    } else {
        const double old = core::leadingNumber(Grid->cellText(QStringLiteral("Amount")));
        TxtTotalAmount->SetText(core::plainNumber(total + amount - old));
    }
    Grid->setCell(QStringLiteral("Name"), TxtProductName->Text());
    Grid->setCell(QStringLiteral("ChasisNo"), chassis);
    Grid->setCell(QStringLiteral("VehicleNo"), vehicle);
    Grid->setCell(QStringLiteral("Colour"), colour);
    Grid->setCell(QStringLiteral("Price"), price);
    Grid->setCell(QStringLiteral("Qty"), qty);
    Grid->setCell(QStringLiteral("Amount"), amount);

    Grid->moveLast();
    if (!Grid->cellText(ID).trimmed().isEmpty()) {
        const int row = Grid->appendRow({{ID, QStringLiteral(" ")}});
        Grid->setCurrentRow(row);
    }
    ClearLine();
    focusIfEnabled(TxtProductID);
    m_lineIsNew = true;
}

void FrmInstallmentCustomer::ShowLine() {
    const QString id = Grid->cellText(ID);
    TxtProductID->SetText(id);
    TxtProductName->SetText(Grid->cellText(QStringLiteral("Name")));
    TxtEngineNo->SetText(Grid->cellText(QStringLiteral("EngineNo")));
    TxtChasisNo->SetText(Grid->cellText(QStringLiteral("ChasisNo")));
    TxtVehicleNo->SetText(Grid->cellText(QStringLiteral("VehicleNo")));
    TxtColour->SetText(Grid->cellText(QStringLiteral("Colour")));
    TxtPrice->SetText(cellNumberText(Grid->cell(QStringLiteral("Price"))));
    TxtQty->SetText(cellNumberText(Grid->cell(QStringLiteral("Qty"))));
    TxtAmount->SetText(cellNumberText(Grid->cell(QStringLiteral("Amount"))));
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
        RedrawOff redraw(Grid);
        Grid->removeAll();
        Grid->appendRow({{ID, QStringLiteral(" ")}});
        Grid->setCurrentRow(0);
        return;
    }
    db::Recordset rs = core::connection().execute(LinesShownSql, {account});
    RedrawOff redraw(Grid);
    Grid->removeAll();
    double total = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Grid->appendRow(m_lineView.cells(rs));
        total += rs.number(QStringLiteral("Amount"));
    }
    if (rs.recordCount() > 0)
        TxtTotalAmount->SetText(core::plainNumber(total));
    const int blank = Grid->appendRow({{ID, QStringLiteral(" ")}});
    Grid->setCurrentRow(blank);
}

bool FrmInstallmentCustomer::gridOnBlankRow() const {
    return Grid->currentRow() < 0 || Grid->cellText(ID).trimmed().isEmpty();
}

// ---------------------------------------------------------------- the grid

void FrmInstallmentCustomer::Grid_GotFocus() {
    m_gridHasFocus = true;
    TxtProductID->SetEnabled(false);
    BtnProduct->setEnabled(false);
    TxtEngineNo->SetEnabled(false);
}

void FrmInstallmentCustomer::Grid_RowChange() {
    if (m_gridHasFocus)
        ShowLine();
}

void FrmInstallmentCustomer::Grid_LostFocus() {
    chooseLineState();
}

void FrmInstallmentCustomer::chooseLineState() {
    m_gridHasFocus = false;
    if (gridOnBlankRow()) {
        TxtProductID->SetText(QString());
        TxtProductID->SetEnabled(true);
        BtnProduct->setEnabled(true);
        TxtEngineNo->SetEnabled(true);
        focusIfEnabled(TxtProductID, true);
        m_lineIsNew = true;
    } else {
        // The line stays itself: only its price, quantity and unit data change.
        focusIfEnabled(TxtPrice, true);
        m_lineIsNew = false;
    }
}

void FrmInstallmentCustomer::Grid_MouseUp(int button, int shift) {
    if (button != ui::LineGrid::RightButton || shift != 0 || gridOnBlankRow())
        return;
    MnuDelete->popup(QCursor::pos());
}

void FrmInstallmentCustomer::mniRemoveRow_Click() {
    if (gridOnBlankRow())
        return;
    Grid->clearSelectedRows();
    Grid->addSelectedRow(Grid->bookmark());
    m_lineBatch.setFilter(
        {db::Condition{QStringLiteral("ProductID"), db::Match::Equals, Grid->cellText(ID),
                       db::Compare::IgnoreCase},
         db::Condition{QStringLiteral("EngineNo"), db::Match::Equals,
                       Grid->cellText(QStringLiteral("EngineNo")), db::Compare::IgnoreCase}});
    if (m_lineBatch.recordCount() > 0) {
        m_lineBatch.moveFirst();
        m_lineBatch.deleteCurrent();
    }
    m_lineBatch.clearFilter();
    Grid->deleteSelected();
    Grid->clearSelectedRows();
    Grid->refresh();
    ShowLine();
}

void FrmInstallmentCustomer::Grid_BeforeDelete(bool&, bool& dispPromptMsg) {
    dispPromptMsg = false;
    const double amount = core::leadingNumber(Grid->cellText(QStringLiteral("Amount")));
    TxtTotalAmount->SetText(
        core::plainNumber(core::leadingNumber(TxtTotalAmount->Text()) - amount));
    SetMode(2);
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
