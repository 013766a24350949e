#include "reports/transactions/DefaulterArguments.h"

#include "controls/TextBoxBase.h"
#include "core/kit/NumberText.h"

namespace tallybook {

QVariant textOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant patternOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(u'%' + text + u'%');
}

QVariant numberOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(qlonglong(core::leadingNumber(text)));
}

QList<QVariant> numberRange(const inkfield::TextBoxBase* from, const inkfield::TextBoxBase* to) {
    const double first = core::leadingNumber(from->Text());
    const double last = core::leadingNumber(to->Text());
    if (first == 0 || last == 0)
        return {QVariant(), QVariant()};
    return {QVariant(qlonglong(first)), QVariant(qlonglong(last))};
}

} // namespace tallybook
