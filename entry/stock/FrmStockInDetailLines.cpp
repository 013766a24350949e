// The units: the line row, the batch the save writes, the grid, and the
// save and removal of the document.
#include "entry/stock/FrmStockInDetail.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/DocumentSave.h"
#include "core/LineRows.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

const QString ID = QStringLiteral("ID");
const QString Name = QStringLiteral("Name");
const QString EngineNo = QStringLiteral("EngineNo");
const QString ChasisNo = QStringLiteral("ChasisNo");
const QString ProductID = QStringLiteral("ProductID");
const QString StockID = QStringLiteral("StockID");
const QString AlertTitle = QStringLiteral("Alert");

const QString UnitTakenMessage = QStringLiteral("Engine No or Chasis No Already Entered");
const QString UnitSavedSql =
    QStringLiteral("SELECT COUNT(*) FROM StockInDetailBody WHERE ProductID = ? AND EngineNo = ? "
                   "AND ChasisNo = ?");
const QString LineBatchSql = QStringLiteral("SELECT * FROM StockInDetailBody WHERE StockID = ?");
const QString LinesShownSql =
    QStringLiteral("SELECT b.*, p.ProductName AS ProductName FROM StockInDetailBody b "
                   "INNER JOIN Products p ON p.ProductID = b.ProductID WHERE b.StockID = ?");
const QString ClashMessage = QStringLiteral(
    "This Stock ID already exists. A new Stock ID. has been generated. Please try again");
const QString NoNumberMessage = QStringLiteral(
    "This Stock has no valid ID. A new Stock ID has been generated. Please try again");

constexpr std::uint32_t LockedBackColor = 0xF5F5F5;

// Thrown out of the save's transaction: a unit of the batch was saved by
// another document meanwhile.
struct UnitTaken {};

} // namespace

void FrmStockInDetail::wireLines() {
    focus().onLostFocus(TxtChasisNo,
                        [this] { core::guarded([this] { TxtChasisNo_LostFocus(); }); });
    focus().onGotFocus(Grid, [this] { core::guarded([this] { Grid_GotFocus(); }); });
    focus().onLostFocus(Grid, [this] { core::guarded([this] { Grid_LostFocus(); }); });
    connect(Grid, &ui::LineGrid::DblClick, this,
            [this] { core::guarded([this] { chooseLineState(); }); });
    connect(Grid, &ui::LineGrid::RowChange, this,
            [this] { core::guarded([this] { Grid_RowChange(); }); });
    connect(Grid, &ui::LineGrid::MouseUp, this,
            [this](int button, int shift) { core::guarded([&] { Grid_MouseUp(button, shift); }); });
    connect(
        Grid, &ui::LineGrid::BeforeDelete, this, [](bool&, bool& prompt) { prompt = false; },
        Qt::DirectConnection);
    connect(mniRemoveRow, &QAction::triggered, this,
            [this] { core::guarded([this] { mniRemoveRow_Click(); }); });
}

// ---------------------------------------------------------------- the line row

void FrmStockInDetail::TxtChasisNo_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next == TxtProductID || next == TxtEngineNo || next == BtnClose)
        return;
    AddLine();
}

void FrmStockInDetail::lockProductBox(bool locked) {
    TxtProductID->SetEnabled(!locked);
    TxtProductID->SetBackColor(locked ? LockedBackColor : TxtEngineNo->BackColor());
    focus().setTabStop(TxtProductID, !locked);
}

void FrmStockInDetail::ClearLine() {
    const QScopedValueRollback filling(m_filling, true);
    lockProductBox(false);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtEngineNo, TxtChasisNo})
        box->SetText(QString());
}

bool FrmStockInDetail::findUnit(const QString& product, const QString& engineNo,
                                const QString& chasisNo) {
    // Every unit of the batch belongs to the document on screen, whatever
    // number it was added under: the unit alone finds it.
    m_lineBatch.setFilter(QList<db::Condition>{
        {ProductID, db::Match::Equals, product, db::Compare::IgnoreCase},
        {EngineNo, db::Match::Equals, engineNo, db::Compare::Exact},
        {ChasisNo, db::Match::Equals, chasisNo, db::Compare::Exact},
    });
    const bool found = m_lineBatch.recordCount() > 0;
    if (found)
        m_lineBatch.moveFirst();
    return found;
}

void FrmStockInDetail::AddLine() {
    const QString product = TxtProductID->Text().trimmed();
    if (product.isEmpty()) {
        focusIfEnabled(TxtProductID);
        return;
    }
    if (!m_lineIsNew) {
        // A unit chosen in the grid stays as it is.
        escapeToNewLine();
        return;
    }
    const QString engineNo = TxtEngineNo->Text();
    const QString chasisNo = TxtChasisNo->Text();
    if (core::connection().scalar(UnitSavedSql, {product, engineNo, chasisNo}).toLongLong() > 0) {
        ui::msgBox(UnitTakenMessage, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle,
                   this);
        focusIfEnabled(TxtEngineNo);
        return;
    }
    const bool inBatch = findUnit(product, engineNo, chasisNo);
    m_lineBatch.clearFilter();
    if (inBatch) {
        ui::msgBox(QStringLiteral("The Record Already Exist"), ui::MsgButtons::Ok,
                   ui::MsgIcon::Information, AlertTitle, this);
        ClearLine();
        focusIfEnabled(TxtProductID);
        return;
    }

    const core::RedrawOff redraw(Grid);
    m_lineBatch.addNew();
    try {
        m_lineBatch.setValue(StockID, StockNumber());
        m_lineBatch.setValue(ProductID, product);
        m_lineBatch.setValue(EngineNo, engineNo);
        m_lineBatch.setValue(ChasisNo, chasisNo);
    } catch (...) {
        m_lineBatch.deleteCurrent();
        throw;
    }
    Grid->setCell(ID, product);
    Grid->setCell(Name, TxtProductName->Text());
    Grid->setCell(EngineNo, engineNo);
    Grid->setCell(ChasisNo, chasisNo);
    core::endWithEntryRow(*Grid);

    ClearLine();
    focusIfEnabled(TxtProductID);
    m_lineIsNew = true;
}

void FrmStockInDetail::ShowLine() {
    const QScopedValueRollback filling(m_filling, true);
    TxtProductID->SetText(Grid->cellText(ID).trimmed());
    TxtProductName->SetText(Grid->cellText(Name));
    TxtEngineNo->SetText(Grid->cellText(EngineNo));
    TxtChasisNo->SetText(Grid->cellText(ChasisNo));
}

void FrmStockInDetail::openLineBatch(qint64 n) {
    if (m_lineBatch.isOpen()) {
        m_lineBatch.clearFilter();
        m_lineBatch.close();
    }
    m_lineBatch =
        db::LineBatch(core::connection(), LineBatchSql, {n}, QStringLiteral("StockInDetailBody"),
                      {StockID, ProductID, EngineNo, ChasisNo});
}

void FrmStockInDetail::LoadLines() {
    const qint64 n = StockNumber();
    openLineBatch(n);
    if (m_lineBatch.recordCount() == 0) {
        core::resetToEntryRow(*Grid);
        return;
    }
    db::Recordset rs = core::connection().execute(LinesShownSql, {n});
    const core::RedrawOff redraw(Grid);
    Grid->removeAll();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Grid->appendRow({
            {ID, rs.text(ProductID)},
            {Name, rs.text(QStringLiteral("ProductName"))},
            {EngineNo, rs.text(EngineNo)},
            {ChasisNo, rs.text(ChasisNo)},
        });
    }
    core::endWithEntryRow(*Grid);
}

// ---------------------------------------------------------------- the grid

void FrmStockInDetail::Grid_GotFocus() {
    m_gridHasFocus = true;
    lockProductBox(true);
}

void FrmStockInDetail::Grid_RowChange() {
    if (m_gridHasFocus)
        ShowLine();
}

void FrmStockInDetail::Grid_LostFocus() {
    if (m_escaping)
        return;
    chooseLineState();
}

void FrmStockInDetail::chooseLineState() {
    m_gridHasFocus = false;
    if (core::onEntryRow(*Grid)) {
        {
            const QScopedValueRollback filling(m_filling, true);
            TxtProductID->SetText(QString());
        }
        lockProductBox(false);
        focusIfEnabled(TxtProductID, true);
        m_lineIsNew = true;
    } else {
        lockProductBox(true);
        focusIfEnabled(TxtEngineNo, true);
        m_lineIsNew = false;
    }
}

void FrmStockInDetail::escapeToNewLine() {
    const QScopedValueRollback escaping(m_escaping, true);
    m_gridHasFocus = false;
    ClearLine();
    Grid->moveLast();
    m_lineIsNew = true;
    focusIfEnabled(TxtProductID, true);
}

void FrmStockInDetail::Grid_MouseUp(int button, int shift) {
    if (button != ui::LineGrid::RightButton || shift != 0 || core::onEntryRow(*Grid))
        return;
    MnuDelete->popup(QCursor::pos());
}

void FrmStockInDetail::mniRemoveRow_Click() {
    if (core::onEntryRow(*Grid))
        return;
    // The unit goes from the batch now and from the table at the next save.
    if (findUnit(Grid->cellText(ID).trimmed(), Grid->cellText(EngineNo), Grid->cellText(ChasisNo)))
        m_lineBatch.deleteCurrent();
    m_lineBatch.clearFilter();
    Grid->clearSelectedRows();
    Grid->addSelectedRow(Grid->bookmark());
    Grid->deleteSelected();
    Grid->clearSelectedRows();
    Grid->refresh();
    ShowLine();
    SetMode(core::Mode::Changed);
}

// ---------------------------------------------------------------- save and remove

void FrmStockInDetail::offerFreshNumber(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical, AlertTitle, this);
    const QScopedValueRollback filling(m_filling, true);
    TxtID->SetText(QString::number(NextStockID()));
}

void FrmStockInDetail::BtnSave_Click() {
    if (viewOnly())
        return;
    const qint64 n = StockNumber();
    if (n <= 0) {
        // Never a document numbered 0: it could not be found again.
        offerFreshNumber(NoNumberMessage);
        return;
    }
    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(MenuKey);
    save.table = QStringLiteral("StockInDetailHeader");
    save.keyColumns = {StockID};
    save.key = {n};
    save.isNew = m_isNew;
    save.checks = {
        core::requiredBox(TxtReceivingCode, QStringLiteral("Enter Receiving Code."),
                          QStringLiteral("Stock In Detail")),
    };
    save.binding = &m_header;
    save.loaded = m_loaded;
    save.stamp = [this](db::HeaderRecord& h, bool) {
        const QString remark = TxtDescription->Text();
        h.setValue(QStringLiteral("Description"),
                   remark.trimmed().isEmpty() ? QVariant() : QVariant(remark));
    };
    save.lines = [this, n](db::Connection&) {
        // Carries the units of a renumbered document over to its number. A
        // unit that another document saved since it was taken breaks the
        // unit's unique key: the whole save goes back.
        m_lineBatch.clearFilter();
        m_lineBatch.setValueAll(StockID, n);
        try {
            m_lineBatch.updateBatch();
        } catch (const db::Error& e) {
            if (e.isKeyViolation())
                throw UnitTaken{};
            throw;
        }
    };
    save.clash = [this] { offerFreshNumber(ClashMessage); };
    save.grid = Grid;
    bool saved = false;
    try {
        saved = save.run();
    } catch (const UnitTaken&) {
        ui::msgBox(UnitTakenMessage, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AlertTitle,
                   this);
        return;
    }
    if (saved)
        SetMode(core::Mode::New);
}

void FrmStockInDetail::BtnDelete_Click() {
    if (GetMode() != core::Mode::Opened)
        return;
    const qint64 n = StockNumber();
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(MenuKey);
    removal.askFirst = true;
    removal.statements = {
        {QStringLiteral("DELETE FROM StockInDetailBody WHERE StockID = ?"), {n}},
        {QStringLiteral("DELETE FROM StockInDetailHeader WHERE StockID = ?"), {n}},
    };
    removal.grid = Grid;
    if (removal.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
