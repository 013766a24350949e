#include "entry/pay/CrpWorkshopSalary.h"

#include "core/report/FillReportHeader.h"
#include "report/FieldObject.h"
#include "report/PictureObject.h"
#include "report/Section.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

namespace dealdesk {

using report::FieldObject;
using report::SectionArea;
using report::TextObject;

namespace {

struct Line {
    const char* caption;
    const char* column;
};

} // namespace

CrpWorkshopSalary::CrpWorkshopSalary() {
    addParameterField(QStringLiteral("Copy"));
    const qreal lineHeight = 20;

    report::Section& header = addSection(SectionArea::ReportHeader, 110);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(80, 0, 380, 36));
    header.onFormat([&logo, &firm](report::Section&) { core::FillReportHeader(logo, firm); });
    header.add<TextObject>(QStringLiteral("TxtTitle"), QRectF(80, 40, 300, 24),
                           QStringLiteral("Workshop Salary Statement"));
    header.add<TextObject>(QStringLiteral("TxtCopyCaption"), QRectF(400, 40, 60, 24),
                           QStringLiteral("Copy"));
    header.add<FieldObject>(QStringLiteral("FldCopy"), QRectF(460, 40, 40, 24),
                            FieldObject::Source::Parameter, QStringLiteral("1"));

    // Who and which month, once, above the parts.
    const Line details[] = {
        {"Staff ID", "StaffID"},        {"Name", "StaffName"},  {"Father", "Fname"},
        {"Designation", "Designation"}, {"Address", "Address"},
    };
    const int detailCount = int(std::size(details));
    report::Section& page = addSection(SectionArea::PageHeader, lineHeight * (detailCount + 2));
    qreal top = 0;
    page.add<TextObject>(QStringLiteral("TxtMonthCaption"), QRectF(0, top, 140, lineHeight),
                         QStringLiteral("Month"));
    page.add<FieldObject>(QStringLiteral("FldSalaryMonth"), QRectF(150, top, 200, lineHeight),
                          FieldObject::Source::Column, QStringLiteral("SalaryMonth"))
        .setDateFormat(QStringLiteral("MMM-yyyy"));
    top += lineHeight;
    for (const Line& l : details) {
        const QString column = QString::fromLatin1(l.column);
        page.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, lineHeight),
                             QString::fromLatin1(l.caption));
        auto& field =
            page.add<FieldObject>(QStringLiteral("Fld") + column, QRectF(150, top, 350, lineHeight),
                                  FieldObject::Source::Column, column);
        // Names and addresses are kept as the Urdu display font's codes.
        if (column != QLatin1String("StaffID"))
            field.setFont(urdu::font(11));
        top += lineHeight;
    }

    // One line per part.
    report::Section& detail = addSection(SectionArea::Detail, lineHeight);
    detail
        .add<FieldObject>(QStringLiteral("Fldpartname"), QRectF(0, 0, 300, lineHeight),
                          FieldObject::Source::Column, QStringLiteral("partname"))
        .setFont(urdu::font(11));
    auto& amount =
        detail.add<FieldObject>(QStringLiteral("Fldamount"), QRectF(310, 0, 120, lineHeight),
                                FieldObject::Source::Column, QStringLiteral("amount"));
    amount.setNumberFormat(2, true);
    amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The pay's amounts, once, under the parts.
    const Line amounts[] = {
        {"Basic Salary", "BasicSalary"}, {"Other", "Other"},
        {"Advance", "Advance"},          {"Less", "Less"},
        {"Loan Recovery", "Recloan"},    {"GP Fund", "GPFund"},
        {"KF Fund", "KFFund"},
    };
    const int amountCount = int(std::size(amounts));
    report::Section& footer = addSection(SectionArea::ReportFooter, lineHeight * (amountCount + 1));
    top = lineHeight;
    for (const Line& l : amounts) {
        const QString column = QString::fromLatin1(l.column);
        footer.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, lineHeight),
                               QString::fromLatin1(l.caption));
        auto& field = footer.add<FieldObject>(QStringLiteral("Fld") + column,
                                              QRectF(150, top, 120, lineHeight),
                                              FieldObject::Source::Column, column);
        field.setNumberFormat(2, true);
        field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top += lineHeight;
    }
}

} // namespace dealdesk
