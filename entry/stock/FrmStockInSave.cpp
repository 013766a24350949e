// Saving and removing a stock document.
#include "entry/stock/FrmStockIn.h"

#include "controls/Txt.h"
#include "controls/UTxt.h"
#include "core/kit/DocumentSave.h"
#include "core/kit/NumberText.h"
#include "core/state/Common.h"
#include "core/state/Declarations.h"
#include "db/HeaderRecord.h"
#include "ui/DatePicker.h"
#include "ui/LineGrid.h"

#include <QPushButton>

namespace dealdesk {

void FrmStockIn::BtnSave_Click() {
    const std::optional<qint64> number = numberToSave();
    if (!number)
        return;
    const qint64 n = *number;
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
    if (save.run())
        SetMode(core::Mode::New);
}

} // namespace dealdesk
