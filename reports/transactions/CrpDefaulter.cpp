#include "reports/transactions/CrpDefaulter.h"

#include "core/report/FillReportHeader.h"
#include "report/FieldObject.h"
#include "report/PictureObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

namespace tallybook {

using report::FieldObject;
using report::SectionArea;
using report::TextObject;

namespace {

struct Band {
    const char* column;
    const char* caption;
    qreal left;
    qreal width;
    bool urdu;
};

const Band kBands[] = {
    {"CardNo", "Card", 0, 40, false},       {"Name", "Name", 42, 80, true},
    {"Fname", "Father", 124, 70, true},     {"PAddress", "Address", 196, 90, true},
    {"Product", "Product", 288, 60, false}, {"voucherdate", "Last Paid", 350, 55, false},
    {"Amount", "Amount", 407, 40, false},   {"balance", "Balance", 449, 50, false},
    {"AMName", "AM", 501, 40, true},
};

constexpr qreal Line = 16;

} // namespace

CrpDefaulter::CrpDefaulter() {
    report::Section& header = addSection(SectionArea::ReportHeader, 70);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 50, 50));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(60, 0, 400, 34));
    header.onFormat([&logo, &firm](report::Section&) { core::FillReportHeader(logo, firm); });
    header.add<TextObject>(QStringLiteral("TxtHeading"), QRectF(60, 40, 300, 20),
                           QStringLiteral("Defaulter List"));

    report::Section& page = addSection(SectionArea::PageHeader, Line);
    report::Section& detail = addSection(SectionArea::Detail, Line);
    for (const Band& b : kBands) {
        const QString column = QString::fromLatin1(b.column);
        page.add<TextObject>(QStringLiteral("Txt") + column, QRectF(b.left, 0, b.width, Line),
                             QString::fromLatin1(b.caption));
        auto& field = detail.add<FieldObject>(QStringLiteral("Fld") + column,
                                              QRectF(b.left, 0, b.width, Line),
                                              FieldObject::Source::Column, column);
        if (b.urdu)
            field.setFont(urdu::font(10));
    }
}

} // namespace tallybook
