// Saving and removing a stock document.
#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/DocumentSave.h"
#include "core/NumberText.h"
#include "db/Connection.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"
#include "ui/MessageBoxService.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace dealdesk {

namespace {

const QString Key = QStringLiteral("StockID");
const QString ClashMessage = QStringLiteral(
    "This Stock ID already exists. A new Stock ID. has been generated. Please try again");
// A number that the next-number query could not give, or typed as 0.
const QString NoNumberMessage = QStringLiteral(
    "This Stock has no valid ID. A new Stock ID has been generated. Please try again");

} // namespace

void FrmStockIn::offerFreshNumber(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical, QStringLiteral("Alert"), this);
    const QScopedValueRollback filling(m_filling, true);
    TxtID->SetText(QString::number(NextStockID()));
}

void FrmStockIn::BtnSave_Click() {
    if (viewOnly())
        return;
    const qint64 n = StockNumber();
    if (n <= 0) {
        // Never a document numbered 0: it could not be found again.
        offerFreshNumber(NoNumberMessage);
        return;
    }
    const QString header = QString::fromLatin1(m_tables.header);
    core::DocumentSave save;
    save.window = this;
    save.menuKey = QString::fromLatin1(m_tables.menuKey);
    save.table = header;
    save.keyColumns = {Key};
    save.key = {n};
    save.isNew = m_isNew;
    save.checks = {
        core::requiredBox(TxtBranchID, QStringLiteral("Enter Branch Code."),
                          QString::fromLatin1(m_tables.title)),
    };
    save.binding = &m_header;
    save.loaded = m_loaded;
    save.stamp = [this](db::HeaderRecord& h, bool) {
        // An account whose number reads as 0 (an empty box too) is none.
        const double account = core::leadingNumber(TxtAccountNo->Text());
        h.setValue(QStringLiteral("AccountNo"),
                   account == 0 ? QVariant() : QVariant(TxtAccountNo->Text().trimmed()));
        const QString remark = TxtDescription->Text();
        h.setValue(QStringLiteral("Description"),
                   remark.trimmed().isEmpty() ? QVariant() : QVariant(remark));
    };
    save.lines = [this, n](db::Connection&) {
        // Carries the lines of a renumbered document over to its number.
        m_lineBatch.setValueAll(Key, n);
        m_lineBatch.updateBatch();
    };
    save.clash = [this] { offerFreshNumber(ClashMessage); };
    save.grid = Grid;
    if (save.run())
        SetMode(core::Mode::New);
}

void FrmStockIn::BtnDelete_Click() {
    if (GetMode() != core::Mode::Opened)
        return;
    const qint64 n = StockNumber();
    core::DocumentRemove removal;
    removal.window = this;
    removal.menuKey = QString::fromLatin1(m_tables.menuKey);
    removal.askFirst = true;
    removal.statements = {
        {QStringLiteral("DELETE FROM %1 WHERE StockID = ?").arg(QString::fromLatin1(m_tables.body)),
         {n}},
        {QStringLiteral("DELETE FROM %1 WHERE StockID = ?")
             .arg(QString::fromLatin1(m_tables.header)),
         {n}},
    };
    removal.grid = Grid;
    if (removal.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
