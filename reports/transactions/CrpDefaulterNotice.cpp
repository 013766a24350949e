#include "reports/transactions/CrpDefaulterNotice.h"

#include "core/report/LabelledFields.h"
#include "core/report/ReportFont.h"
#include "core/state/Declarations.h"
#include "report/LineObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"
#include "urdu/UrduText.h"

namespace tallybook {

using core::ColumnKind;
using report::Section;
using report::SectionArea;
using report::TextObject;

namespace {

TextObject& urduLine(Section& s, const char* name, const QRectF& at, const char16_t* text,
                     qreal points) {
    auto& t = s.add<TextObject>(QString::fromLatin1(name), at,
                                text ? urdu::fromUnicode(QStringView(text)) : QString());
    t.setFont(urdu::font(points));
    t.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

} // namespace

CrpDefaulterNotice::CrpDefaulterNotice() {
    const double width = printableWidth();
    // A notice fills a page, so each one is a letter of its own.
    Section& notice = addSection(SectionArea::Detail, paperSize().height() - 2 * Margin);
    urduLine(notice, "TxtNotice", QRectF(0, 0, width, 34), u"نوٹس", 22)
        .setAlignment(Qt::AlignCenter);
    urduLine(notice, "TxtTo", QRectF(0, 44, width, 24), u"بنام", 14);
    double y = core::addLabelledFields(
        notice, 72, width,
        {{QStringLiteral("Name"), QStringLiteral("Name"), ColumnKind::Urdu},
         {QStringLiteral("Fname"), QStringLiteral("Father"), ColumnKind::Urdu},
         {QStringLiteral("PAddress"), QStringLiteral("Address"), ColumnKind::Urdu},
         {QStringLiteral("City"), QStringLiteral("City"), ColumnKind::Urdu},
         {QStringLiteral("areacode"), QStringLiteral("Area")},
         {QStringLiteral("AreaName"), QString(), ColumnKind::Urdu},
         {QStringLiteral("CardNo"), QStringLiteral("Card")},
         {QStringLiteral("Product"), QStringLiteral("Product"), ColumnKind::Urdu},
         {QStringLiteral("SaleDate"), QStringLiteral("Sale Date"), ColumnKind::Date},
         {QStringLiteral("voucherdate"), QStringLiteral("Last Paid"), ColumnKind::Date},
         {QStringLiteral("Amount"), QStringLiteral("Amount"), ColumnKind::Amount},
         {QStringLiteral("balance"), QStringLiteral("Balance"), ColumnKind::Amount}});
    urduLine(notice, "TxtBody", QRectF(0, y + 16, width, 60),
             u"آپ کی قسطیں ادا نہیں ہوئیں فوری طور پر بقایا رقم جمع کروائیں", 14);
    y = core::addLabelledFields(
        notice, y + 96, width,
        {{QStringLiteral("GName"), QStringLiteral("Guarantor"), ColumnKind::Urdu},
         {QStringLiteral("GFName"), QStringLiteral("His Father"), ColumnKind::Urdu},
         {QStringLiteral("GPAddress"), QStringLiteral("His Address"), ColumnKind::Urdu}});

    // The sender: the firm with its owner, and the owner's mobile.
    notice.add<report::LineObject>(QStringLiteral("LinSender"), QRectF(0, y + 40, width, 0));
    auto& sender = urduLine(notice, "TxtSender", QRectF(0, y + 46, width, 30), nullptr, 16);
    auto& mobile =
        notice.add<TextObject>(QStringLiteral("TxtSenderMobile"), QRectF(0, y + 78, width, 20));
    mobile.setFont(core::reportFont(11, true));
    mobile.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    notice.onFormat([&sender, &mobile](Section&) {
        sender.setText(core::Declarations::FirmNameUrdu() + QLatin1Char(' ') +
                       core::Declarations::OwnerName());
        mobile.setText(core::Declarations::OwnerMobile());
    });
}

} // namespace tallybook
