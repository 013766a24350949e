#include "reports/transactions/CrpDefaulterNotice.h"

#include "core/state/Declarations.h"
#include "report/FieldObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

namespace tallybook {

using report::FieldObject;
using report::SectionArea;
using report::TextObject;

CrpDefaulterNotice::CrpDefaulterNotice() {
    constexpr qreal Line = 20;
    report::Section& detail = addSection(SectionArea::Detail, Line * 9);
    const auto field = [&detail](const char* column, qreal top, bool urdu) {
        const QString name = QString::fromLatin1(column);
        auto& f = detail.add<FieldObject>(QStringLiteral("Fld") + name, QRectF(0, top, 400, Line),
                                          FieldObject::Source::Column, name);
        if (urdu)
            f.setFont(urdu::font(12));
    };
    field("Name", 0, true);
    field("Fname", Line, true);
    field("PAddress", Line * 2, true);
    field("areacode", Line * 3, false);
    field("CardNo", Line * 4, false);
    field("balance", Line * 5, false);
    auto& sender =
        detail.add<TextObject>(QStringLiteral("TxtSender"), QRectF(0, Line * 7, 400, Line));
    sender.setFont(urdu::font(12));
    auto& mobile =
        detail.add<TextObject>(QStringLiteral("TxtMobile"), QRectF(0, Line * 8, 400, Line));
    // Set for every notice, from the texts the menu program handed over.
    detail.onFormat([&sender, &mobile](report::Section&) {
        sender.setText(core::Declarations::FirmNameUrdu() + u' ' + core::Declarations::OwnerName());
        mobile.setText(core::Declarations::OwnerMobile());
    });
}

} // namespace tallybook
