#include "entry/vouchers/FrmReturn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/ControlLayout.h"
#include "core/kit/GridColumns.h"
#include "core/kit/LineRow.h"
#include "core/kit/NumberText.h"
#include "core/kit/TitleLabel.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "entry/vouchers/SchReturnVoucher.h"
#include "ui/Guarded.h"
#include "ui/KeyCodes.h"
#include "ui/LineGrid.h"
#include "ui/Twips.h"

#include <QCursor>
#include <QHash>
#include <QMenu>

#include <cmath>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Qty = QStringLiteral("Qty");
const QString InsCustomerID = QStringLiteral("InsCustomerID");
const QString ProductID = QStringLiteral("ProductID");

// The products the account was sold, with the quantities offered back.
const QString SoldSql =
    QStringLiteral("SELECT b.ProductID AS ProductID, p.ProductName AS ProductName, b.Qty AS Qty "
                   "FROM InsCustomerBody b INNER JOIN Products p ON p.ProductID = b.ProductID "
                   "WHERE b.InsCustomerID = ? ORDER BY b.serialno");
// The account's unit prices, first line of each product first.
const QString PricesSql = QStringLiteral("SELECT ProductID, Price FROM InsCustomerBody "
                                         "WHERE InsCustomerID = ? ORDER BY serialno");

QVariant numberOrNull(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t.toDouble());
}

} // namespace

VoucherKind FrmReturn::returnKind() {
    return {
        .objectName = "FrmReturn",
        .windowText = QStringLiteral("Return"),
        .menuKey = QString::fromLatin1(MenuKey),
        .headerTable = QStringLiteral("ReturnHeader"),
        .bodyTable = QStringLiteral("ReturnBody"),
        .noLinesText = QStringLiteral("Please enter atleast one Return"),
        .proposeBalance = true,
        .remarks = true,
        .numberTyped = true,
        .freeAmount = true,
        .areaStaysOpen = true,
        .duplicateText = QStringLiteral("This Card No Already Exists."),
        .duplicateIcon = ui::MsgIcon::Information,
        .amountKeepsLine = {QStringLiteral("TxtCID"), QStringLiteral("TxtRemarks"),
                            QStringLiteral("BtnClose"), QStringLiteral("GridDetail")},
        .savedStaysShown = false,
        .removeRefusedText = QStringLiteral("You are not authorized to delete a posted record"),
        .remarksAfterCustomer = true,
        .extraLineColumns = {QStringLiteral("TotalRecovery"), QStringLiteral("TotalAmount")},
        .modifyRefusedText = QStringLiteral("You are not authorized to modify a posted record"),
        .removeFirstTables = {QStringLiteral("ReturnProducts")},
        .lineKey = {QStringLiteral("VoucherID"), InsCustomerID},
        .lineIdentity = QString(),
        .openSearch =
            [](QWidget* owner) {
                auto& search = SchReturnVoucher::instance();
                search.showModal(owner);
                return search.ParaOutVoucherID;
            },
    };
}

FrmReturn::FrmReturn()
    : VoucherWindow(returnKind(), {}) {
    using K = core::ControlKind;
    core::layOut(
        *this, this,
        {
            {.kind = K::UrduLabel,
             .caption = "wSwli",
             .word = u"وصولی",
             .at = {1860, 3960, 1380, 420}},
            {.kind = K::Txt,
             .slot = &TxtTotalRecovery,
             .name = "TxtTotalRecovery",
             .at = {360, 3960, 1440},
             .disabled = true,
             .rightAlign = true},
            {.kind = K::Txt, .slot = &TxtSaleTotal, .name = "TxtSaleTotal", .at = {0, 0, 1000}},
            {.kind = K::Grid,
             .slot = &GridDetail,
             .name = "GridDetail",
             .at = {5640, 6300, 6000, 1260},
             .tabIndex = 30},
        });
    TxtSaleTotal->hide();
    // The amount of a return is proposed, not asked for.
    TxtAmount->SetMandatory(0);
    TxtTotAmount = TxtTotalAmount;
    TxtTotAmount->setObjectName(QStringLiteral("TxtTotAmount"));

    // The heading, above the gap between the date and the area.
    LblTitle = core::titleLabel(this, "LblTitle", QStringLiteral("Return"), 5400, 180);

    // The lines above, the products of the line row below them.
    Grid->setGeometry(ui::px(360), ui::px(4440), ui::px(11280), ui::px(1800));
    Grid->setColumns({
        core::listColumn(ID, "karD", u"کارڈ", 900),
        {.key = InsCustomerID, .hidden = true},
        core::urduColumn("Name", "nam", u"نام", 2400),
        core::urduColumn("FName", "wldit", u"ولدیت", 2000),
        core::urduColumn("City", "xor", u"شہر", 1500),
        core::urduColumn("Remarks", "rimarks", u"ریمارکس", 1680),
        core::amountColumn("TotalRecovery", "wSwli", u"وصولی", 1400),
        {.key = QStringLiteral("TotalAmount"), .hidden = true},
        core::amountColumn("Amount", "rqm", u"رقم", 1400),
    });
    GridDetail->setLayoutDirection(Qt::RightToLeft);
    GridDetail->setColumns({
        core::listColumn(ID, "kwD", u"کوڈ", 1200),
        core::urduColumn("Name", "prwDkT", u"پروڈکٹ", 3600),
        core::amountColumn(Qty, "tedad", u"تعداد", 1200),
    });
    GridDetail->hide();

    focus().onGotFocus(GridDetail, [this] { core::guarded([this] { GridDetail_GotFocus(); }); });
    focus().onLostFocus(GridDetail, [this] { core::guarded([this] { GridDetail_LostFocus(); }); });
    connect(GridDetail, &ui::LineGrid::MouseUp, this, [this](int button, int shift) {
        if (button == ui::LineGrid::RightButton && shift == 0 && GridDetail->rowCount() > 0 &&
            !GridDetail->cellText(ID).trimmed().isEmpty())
            MnuDelete->popup(QCursor::pos());
    });
    connect(
        GridDetail, &ui::LineGrid::BeforeDelete, this, [](bool&, bool& prompt) { prompt = false; },
        Qt::DirectConnection);

    // The frame entered new mode before this window's parts stood.
    core::guarded([this] { SetMode(core::Mode::New); });
}

FrmReturn::~FrmReturn() = default;

void FrmReturn::kindModeEntered(core::Mode mode) {
    if (mode == core::Mode::New && GridDetail)
        GridDetail->hide();
}

QString FrmReturn::lineAccount() const {
    return TxtInsCustomerID->Text();
}

// ---------------------------------------------------------------- the customer

void FrmReturn::customerRead(const db::Recordset* row) {
    if (!GridDetail)
        return;
    if (row) {
        const double total = row->number(QStringLiteral("TotalAmount"));
        TxtTotalRecovery->SetText(
            core::plainNumber(total - row->number(QStringLiteral("Balance"))));
        TxtSaleTotal->SetText(core::plainNumber(total));
    } else {
        TxtTotalRecovery->SetText(QString());
        TxtSaleTotal->SetText(QString());
    }
    GridDetail->show();
    const core::RedrawOff redraw(GridDetail);
    GridDetail->removeAll();
    if (row) {
        // The line's own account, as the lookup just set it.
        db::Recordset rs = core::connection().execute(SoldSql, {lineAccount()});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            GridDetail->appendRow({{ID, rs.text(ProductID)},
                                   {QStringLiteral("Name"), rs.text(QStringLiteral("ProductName"))},
                                   {Qty, rs.number(Qty)}});
    }
}

// ---------------------------------------------------------------- lines

void FrmReturn::lineAdding() {
    GridDetail->hide();
}

QVariantHash FrmReturn::lineExtras() const {
    return {{QStringLiteral("TotalRecovery"), numberOrNull(TxtTotalRecovery->Text())},
            {QStringLiteral("TotalAmount"), numberOrNull(TxtSaleTotal->Text())}};
}

bool FrmReturn::findProduct(const QString& account, const QString& productId) {
    m_productBatch.setFilter(
        QList<db::Condition>{{InsCustomerID, db::Match::Equals, account, db::Compare::IgnoreCase},
                             {ProductID, db::Match::Equals, productId, db::Compare::IgnoreCase}});
    const bool found = m_productBatch.recordCount() > 0;
    if (found)
        m_productBatch.moveFirst();
    return found;
}

void FrmReturn::lineStored(const QString& account) {
    // Every product shown is written, a quantity of 0 included.
    const int kept = GridDetail->currentRow();
    {
        const core::RedrawOff redraw(GridDetail);
        for (int row = 0; row < GridDetail->rowCount(); ++row) {
            GridDetail->setCurrentRow(row);
            const QString product = GridDetail->cellText(ID).trimmed();
            if (!findProduct(account, product)) {
                m_productBatch.clearFilter();
                m_productBatch.addNew();
                m_productBatch.setValue(InsCustomerID, account);
                m_productBatch.setValue(ProductID, product);
            }
            m_productBatch.setValue(Qty, GridDetail->cell(Qty).toDouble());
        }
        m_productBatch.clearFilter();
        if (kept >= 0 && kept < GridDetail->rowCount())
            GridDetail->setCurrentRow(kept);
    }
    markChanged();
}

void FrmReturn::lineShown() {
    TxtTotalRecovery->SetText(Grid->cellText(QStringLiteral("TotalRecovery")));
    TxtSaleTotal->SetText(Grid->cellText(QStringLiteral("TotalAmount")));
    GridDetail->setRedraw(false);
    GridDetail->removeAll();
    m_productBatch.setFilter(
        db::Condition{InsCustomerID, db::Match::Equals, lineAccount(), db::Compare::IgnoreCase});
    QList<std::pair<QString, double>> records;
    for (m_productBatch.moveFirst(); !m_productBatch.eof(); m_productBatch.moveNext())
        records.append({m_productBatch.text(ProductID), m_productBatch.number(Qty)});
    m_productBatch.clearFilter();
    if (!records.isEmpty()) {
        // The names in one read.
        QStringList marks;
        db::Params params;
        for (const auto& record : std::as_const(records)) {
            marks << QStringLiteral("?");
            params << record.first;
        }
        db::Recordset rs = core::connection().execute(
            QStringLiteral("SELECT ProductID, ProductName FROM Products WHERE ProductID IN (%1)")
                .arg(marks.join(u',')),
            params);
        QHash<QString, QString> names;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            names.insert(rs.text(ProductID).toUpper(), rs.text(QStringLiteral("ProductName")));
        for (const auto& [product, qty] : std::as_const(records))
            GridDetail->appendRow({{ID, product},
                                   {QStringLiteral("Name"), names.value(product.toUpper())},
                                   {Qty, qty}});
    }
    GridDetail->setRedraw(true);
    GridDetail->setVisible(GridDetail->rowCount() > 0);
}

void FrmReturn::lineCleared() {
    TxtTotalRecovery->SetText(QString());
    TxtSaleTotal->SetText(QString());
    GridDetail->hide();
}

void FrmReturn::controlsCleared() {
    if (!GridDetail)
        return;
    TxtSaleTotal->SetText(QString());
    GridDetail->removeAll();
}

void FrmReturn::linesLoaded() {
    if (!GridDetail)
        return;
    if (m_productBatch.isOpen()) {
        m_productBatch.clearFilter();
        m_productBatch.close();
    }
    db::Connection& conn = core::connection();
    m_productBatch =
        db::LineBatch(conn, QStringLiteral("SELECT * FROM ReturnProducts WHERE VoucherID = ?"),
                      {TxtVoucher->Text().trimmed().toInt()}, QStringLiteral("ReturnProducts"),
                      {QStringLiteral("VoucherID"), InsCustomerID, ProductID});
}

bool FrmReturn::removeRowFrom(QWidget* active) {
    if (active != GridDetail)
        return false;
    if (GridDetail->rowCount() == 0 || GridDetail->currentRow() < 0)
        return true;
    // A new line has no records yet: only the products row goes.
    if (findProduct(lineAccount(), GridDetail->cellText(ID).trimmed()))
        m_productBatch.deleteCurrent();
    m_productBatch.clearFilter();
    GridDetail->clearSelectedRows();
    GridDetail->addSelectedRow(GridDetail->bookmark());
    GridDetail->deleteSelected();
    GridDetail->clearSelectedRows();
    GridDetail->refresh();
    if (!LineIsNew())
        ShowLine();
    markChanged();
    return true;
}

void FrmReturn::lineRemoved(const QString& account) {
    m_productBatch.setFilter(
        db::Condition{InsCustomerID, db::Match::Equals, account, db::Compare::IgnoreCase});
    while (m_productBatch.recordCount() > 0) {
        m_productBatch.moveFirst();
        m_productBatch.deleteCurrent();
    }
    m_productBatch.clearFilter();
    markChanged();
}

QWidget* FrmReturn::editedLineFocus() const {
    return GridDetail->isVisible() ? GridDetail : nullptr;
}

void FrmReturn::saveMore(db::Connection&, std::int32_t number) {
    m_productBatch.clearFilter();
    m_productBatch.setValueAll(QStringLiteral("VoucherID"), number);
    m_productBatch.updateBatch();
}

// ---------------------------------------------------------------- the products grid

void FrmReturn::GridDetail_GotFocus() {
    if (GridDetail->rowCount() > 0)
        GridDetail->setCurrentRow(0);
    m_qtyRow = -1;
}

void FrmReturn::GridDetail_LostFocus() {
    // The quantities at the account's own prices, the first line of a
    // product pricing it; one read for every row, summed in double.
    QHash<QString, double> prices;
    db::Recordset rs = core::connection().execute(PricesSql, {lineAccount()});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString product = rs.text(ProductID).toUpper();
        if (!prices.contains(product))
            prices.insert(product, rs.number(QStringLiteral("Price")));
    }
    const int kept = GridDetail->currentRow();
    GridDetail->setRedraw(false);
    double sum = 0;
    for (int row = 0; row < GridDetail->rowCount(); ++row) {
        GridDetail->setCurrentRow(row);
        const QString product = GridDetail->cellText(ID).trimmed().toUpper();
        if (prices.contains(product))
            sum += prices.value(product) * GridDetail->cell(Qty).toDouble();
    }
    if (kept >= 0 && kept < GridDetail->rowCount())
        GridDetail->setCurrentRow(kept);
    GridDetail->setRedraw(true);
    // Shown in cents, as the line stores it.
    TxtAmount->SetText(core::plainNumber(std::round(sum * 100.0) / 100.0));
}

void FrmReturn::Form_KeyDown(int& keyCode, int shift) {
    if (focus().activeControl() == GridDetail && shift == 0) {
        const int row = GridDetail->currentRow();
        switch (keyCode) {
        case ui::Key::Down:
        case ui::Key::Up: {
            const int next = row + (keyCode == ui::Key::Down ? 1 : -1);
            if (next >= 0 && next < GridDetail->rowCount())
                GridDetail->setCurrentRow(next);
            keyCode = 0;
            return;
        }
        case ui::Key::Return:
            keyCode = 0;
            focusIfEnabled(TxtAmount);
            return;
        default:
            break;
        }
    }
    VoucherWindow::Form_KeyDown(keyCode, shift);
}

void FrmReturn::Form_KeyPress(int& keyAscii) {
    if (focus().activeControl() == GridDetail && GridDetail->currentRow() >= 0) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (digit || keyAscii == '.' || keyAscii == ui::Key::Back) {
            const int row = GridDetail->currentRow();
            if (row != m_qtyRow) {
                m_qtyRow = row;
                m_qtyTyped.clear();
            }
            if (keyAscii == ui::Key::Back)
                m_qtyTyped.chop(1);
            else if (keyAscii != '.' || !m_qtyTyped.contains(u'.'))
                m_qtyTyped.append(QChar(keyAscii));
            GridDetail->setCell(Qty, m_qtyTyped.toDouble());
            keyAscii = 0;
            return;
        }
    }
    VoucherWindow::Form_KeyPress(keyAscii);
}

} // namespace dealdesk
