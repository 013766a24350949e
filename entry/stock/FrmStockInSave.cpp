// Saving and removing a stock document.
#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/Common.h"
#include "core/Declarations.h"
#include "core/DocumentSave.h"
#include "core/NumberText.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"

#include <QPushButton>

namespace dealdesk {

namespace {

const QString ClashMessage = QStringLiteral(
    "This Stock ID already exists. A new Stock ID. has been generated. Please try again");
// A number that the next-number query could not give, or typed as 0.
const QString NoNumberMessage = QStringLiteral(
    "This Stock has no valid ID. A new Stock ID has been generated. Please try again");

} // namespace

void FrmStockIn::BtnSave_Click() {
    if (viewOnly())
        return;
    const qint64 n = StockNumber();
    if (n <= 0) {
        // Never a document numbered 0: it could not be found again.
        offerFreshNumber(NoNumberMessage);
        return;
    }
    core::DocumentSave save = documentSave(n);
    save.checks = {
        core::requiredBox(TxtBranchID, QStringLiteral("Enter Branch Code."),
                          QString::fromLatin1(m_tables.title)),
    };
    save.stamp = [this](db::HeaderRecord& h, bool) {
        // An account whose number reads as 0 (an empty box too) is none.
        const double account = core::leadingNumber(TxtAccountNo->Text());
        h.setValue(QStringLiteral("AccountNo"),
                   account == 0 ? QVariant() : QVariant(TxtAccountNo->Text().trimmed()));
        const QString remark = TxtDescription->Text();
        h.setValue(QStringLiteral("Description"),
                   remark.trimmed().isEmpty() ? QVariant() : QVariant(remark));
    };
    save.clash = [this] { offerFreshNumber(ClashMessage); };
    if (save.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
