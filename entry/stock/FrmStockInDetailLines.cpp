// The units: the line row, the batch the save writes, the grid, and the
// save and removal of the document.
#include "entry/stock/FrmStockInDetail.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/LineRow.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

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

// Thrown out of the save's transaction: a unit of the batch was saved by
// another document meanwhile.
struct UnitTaken {};

} // namespace

void FrmStockInDetail::wireLines() {
    focus().onLostFocus(TxtChasisNo,
                        [this] { core::guarded([this] { TxtChasisNo_LostFocus(); }); });
    wireGrid();
}

// ---------------------------------------------------------------- the line row

void FrmStockInDetail::TxtChasisNo_LostFocus() {
    QWidget* next = focus().activeControl();
    if (next == TxtProductID || next == TxtEngineNo || next == BtnClose)
        return;
    AddLine();
}

void FrmStockInDetail::ClearLine() {
    const QScopedValueRollback filling(m_filling, true);
    lockProductBox(false);
    for (inkfield::TextBoxBase* box : std::initializer_list<inkfield::TextBoxBase*>{
             TxtProductID, TxtProductName, TxtEngineNo, TxtChasisNo})
        box->SetText(QString());
}

QList<db::Condition> FrmStockInDetail::unit(const QString& product, const QString& engineNo,
                                            const QString& chasisNo) {
    // Every unit of the batch belongs to the document on screen, whatever
    // number it was added under: the unit alone finds it. Its numbers are
    // codes, as the table compares them.
    return {
        {ProductID, db::Match::Equals, product, db::Compare::IgnoreCase},
        {EngineNo, db::Match::Equals, engineNo, db::Compare::IgnoreCase},
        {ChasisNo, db::Match::Equals, chasisNo, db::Compare::IgnoreCase},
    };
}

void FrmStockInDetail::AddLine() {
    const QString product = TxtProductID->Text().trimmed();
    if (product.isEmpty()) {
        focusIfEnabled(TxtProductID);
        return;
    }
    if (!m_lines->isNew()) {
        // A unit chosen in the grid stays as it is.
        m_lines->escape();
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
    const QList<db::Condition> line = unit(product, engineNo, chasisNo);
    if (!m_lines->admits(line)) {
        refuseDoubleLine();
        return;
    }
    m_lines->write({.line = line,
                    .keys = {{StockID, StockNumber()},
                             {ProductID, product},
                             {EngineNo, engineNo},
                             {ChasisNo, chasisNo}},
                    .keyCells = {{ID, product},
                                 {Name, TxtProductName->Text()},
                                 {EngineNo, engineNo},
                                 {ChasisNo, chasisNo}}});
}

void FrmStockInDetail::ShowLine() {
    const QScopedValueRollback filling(m_filling, true);
    TxtProductID->SetText(Grid->cellText(ID).trimmed());
    TxtProductName->SetText(Grid->cellText(Name));
    TxtEngineNo->SetText(Grid->cellText(EngineNo));
    TxtChasisNo->SetText(Grid->cellText(ChasisNo));
}

QVariantHash FrmStockInDetail::lineCells(const db::Recordset& line) const {
    return {{EngineNo, line.text(EngineNo)}, {ChasisNo, line.text(ChasisNo)}};
}

QList<db::Condition> FrmStockInDetail::gridLine() const {
    return unit(Grid->cellText(ID).trimmed(), Grid->cellText(EngineNo), Grid->cellText(ChasisNo));
}

// ---------------------------------------------------------------- save and remove

void FrmStockInDetail::BtnSave_Click() {
    const std::optional<qint64> number = numberToSave();
    if (!number)
        return;
    const qint64 n = *number;
    core::DocumentSave save = documentSave(n);
    save.checks = {
        core::requiredBox(TxtReceivingCode, QStringLiteral("Enter Receiving Code."),
                          QStringLiteral("Stock In Detail")),
    };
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

} // namespace dealdesk
