#include "entry/pay/CrpSalary.h"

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

CrpSalary::CrpSalary() {
    addParameterField(QStringLiteral("Copy"));
    report::Section& header = addSection(SectionArea::ReportHeader, 110);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(80, 0, 380, 36));
    header.onFormat([&logo, &firm](report::Section&) { core::FillReportHeader(logo, firm); });
    header.add<TextObject>(QStringLiteral("TxtTitle"), QRectF(80, 40, 300, 24),
                           QStringLiteral("Salary Statement"));
    header.add<TextObject>(QStringLiteral("TxtCopyCaption"), QRectF(400, 40, 60, 24),
                           QStringLiteral("Copy"));
    header.add<FieldObject>(QStringLiteral("FldCopy"), QRectF(460, 40, 40, 24),
                            FieldObject::Source::Parameter, QStringLiteral("1"));

    // One row: who and which month, then each amount under its caption.
    struct Line {
        const char* caption;
        const char* column;
    };
    const Line details[] = {
        {"Staff ID", "StaffID"},        {"Name", "name"},       {"Father", "fname"},
        {"Designation", "designation"}, {"Address", "Address"},
    };
    const Line amounts[] = {
        {"Basic Salary", "BasicSalary"},
        {"Sale Commission", "SaleComm"},
        {"Sale Prize", "SalePrize"},
        {"Order Commission", "OrderComm"},
        {"Order Prize", "OrderPrize"},
        {"Recovery Commission", "RecComm"},
        {"Recovery Prize", "RecPrize"},
        {"Supply Commission", "SupplyComm"},
        {"Other", "Other"},
        {"Advance", "Advance"},
        {"Less", "Less"},
        {"Loan Recovery", "RecLoan"},
        {"GP Fund", "GPFund"},
        {"KF Fund", "KFFund"},
    };
    const qreal lineHeight = 20;
    const int detailCount = int(std::size(details));
    const int amountCount = int(std::size(amounts));
    report::Section& detail =
        addSection(SectionArea::Detail, lineHeight * (detailCount + amountCount + 2));
    qreal top = 0;
    detail.add<TextObject>(QStringLiteral("TxtMonthCaption"), QRectF(0, top, 140, lineHeight),
                           QStringLiteral("Month"));
    detail
        .add<FieldObject>(QStringLiteral("FldSalaryMonth"), QRectF(150, top, 200, lineHeight),
                          FieldObject::Source::Column, QStringLiteral("SalaryMonth"))
        .setDateFormat(QStringLiteral("MMM-yyyy"));
    top += lineHeight;
    for (const Line& l : details) {
        const QString column = QString::fromLatin1(l.column);
        detail.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, lineHeight),
                               QString::fromLatin1(l.caption));
        auto& field = detail.add<FieldObject>(QStringLiteral("Fld") + column,
                                              QRectF(150, top, 350, lineHeight),
                                              FieldObject::Source::Column, column);
        // Names and addresses are kept as the Urdu display font's codes.
        if (column != QLatin1String("StaffID"))
            field.setFont(urdu::font(11));
        top += lineHeight;
    }
    top += lineHeight;
    for (const Line& l : amounts) {
        const QString column = QString::fromLatin1(l.column);
        detail.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, lineHeight),
                               QString::fromLatin1(l.caption));
        auto& field = detail.add<FieldObject>(QStringLiteral("Fld") + column,
                                              QRectF(150, top, 120, lineHeight),
                                              FieldObject::Source::Column, column);
        field.setNumberFormat(2, true);
        field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top += lineHeight;
    }
}

} // namespace dealdesk
