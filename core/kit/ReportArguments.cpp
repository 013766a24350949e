#include "core/kit/ReportArguments.h"

#include "controls/TextBoxBase.h"
#include "core/kit/NumberText.h"

namespace core {

QVariant textOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant patternOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(u'%' + text + u'%');
}

QVariant wholeOrNull(const inkfield::TextBoxBase* box) {
    const QString text = box->Text();
    return text.isEmpty() ? QVariant() : QVariant(qlonglong(leadingNumber(text)));
}

QList<QVariant> wholeRange(const inkfield::TextBoxBase* from, const inkfield::TextBoxBase* to) {
    const double first = leadingNumber(from->Text());
    const double last = leadingNumber(to->Text());
    if (first == 0 || last == 0)
        return {QVariant(), QVariant()};
    return {QVariant(qlonglong(first)), QVariant(qlonglong(last))};
}

} // namespace core
