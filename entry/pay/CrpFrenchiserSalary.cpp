#include "entry/pay/CrpFrenchiserSalary.h"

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

QString CrpFrenchiserSalary::statementSql() {
    return QStringLiteral(
        "SELECT f.*, s.Name AS StaffName, s.FName AS FName, s.Address AS Address, "
        "s.Designation AS Designation, b.ProductID AS ProductID, p.ProductName AS ProductName, "
        "b.Type AS Type, b.Commision AS Commision, b.Qty AS Qty, "
        "COALESCE(b.Amount, 0) AS Amount FROM FrenchiserSalaryHeader f "
        "LEFT JOIN FrenchiserSalaryBody b ON b.StaffID = f.StaffID "
        "AND b.SalaryMonth = f.SalaryMonth "
        "LEFT JOIN Products p ON p.ProductID = b.ProductID "
        "INNER JOIN Staff s ON s.StaffID = f.StaffID "
        "WHERE f.StaffID = ? AND f.SalaryMonth = ? ORDER BY b.ProductID");
}

CrpFrenchiserSalary::CrpFrenchiserSalary() {
    addParameterField(QStringLiteral("Copy"));
    const qreal lineHeight = 20;

    report::Section& header = addSection(SectionArea::ReportHeader, 110);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(80, 0, 380, 36));
    header.onFormat([&logo, &firm](report::Section&) { core::FillReportHeader(logo, firm); });
    header.add<TextObject>(QStringLiteral("TxtTitle"), QRectF(80, 40, 300, 24),
                           QStringLiteral("Frenchiser Salary Statement"));
    header.add<TextObject>(QStringLiteral("TxtCopyCaption"), QRectF(400, 40, 60, 24),
                           QStringLiteral("Copy"));
    header.add<FieldObject>(QStringLiteral("FldCopy"), QRectF(460, 40, 40, 24),
                            FieldObject::Source::Parameter, QStringLiteral("1"));

    // Who and which month, once, above the lines.
    const Line details[] = {
        {"Staff ID", "StaffID"},        {"Name", "StaffName"},  {"Father", "FName"},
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

    // One line per commission line: product, kind, rate, units, amount.
    report::Section& detail = addSection(SectionArea::Detail, lineHeight);
    detail.add<FieldObject>(QStringLiteral("FldProductID"), QRectF(0, 0, 60, lineHeight),
                            FieldObject::Source::Column, QStringLiteral("ProductID"));
    detail
        .add<FieldObject>(QStringLiteral("FldProductName"), QRectF(65, 0, 180, lineHeight),
                          FieldObject::Source::Column, QStringLiteral("ProductName"))
        .setFont(urdu::font(11));
    detail
        .add<FieldObject>(QStringLiteral("FldType"), QRectF(250, 0, 60, lineHeight),
                          FieldObject::Source::Column, QStringLiteral("Type"))
        .setFont(urdu::font(11));
    qreal left = 315;
    for (const char* name : {"Commision", "Qty", "Amount"}) {
        const QString column = QString::fromLatin1(name);
        auto& field =
            detail.add<FieldObject>(QStringLiteral("Fld") + column, QRectF(left, 0, 80, lineHeight),
                                    FieldObject::Source::Column, column);
        field.setNumberFormat(2, true);
        field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left += 85;
    }

    // The pay's amounts, once, under the lines.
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
