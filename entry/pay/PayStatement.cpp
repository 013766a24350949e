#include "entry/pay/PayStatement.h"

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

const qreal LineHeight = 20;

FieldObject& columnField(report::Section& section, const QString& column, const QRectF& at) {
    return section.add<FieldObject>(QStringLiteral("Fld") + column, at, FieldObject::Source::Column,
                                    column);
}

void asAmount(FieldObject& field) {
    field.setNumberFormat(2, true);
    field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The month and who is paid, from `top`; where the next line would stand.
qreal addDetails(report::Section& section, const QList<PayStatementField>& details, qreal top) {
    section.add<TextObject>(QStringLiteral("TxtMonthCaption"), QRectF(0, top, 140, LineHeight),
                            QStringLiteral("Month"));
    columnField(section, QStringLiteral("SalaryMonth"), QRectF(150, top, 200, LineHeight))
        .setDateFormat(QStringLiteral("MMM-yyyy"));
    top += LineHeight;
    for (const PayStatementField& d : details) {
        const QString column = QString::fromLatin1(d.column);
        section.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, LineHeight),
                                QString::fromLatin1(d.caption));
        FieldObject& field = columnField(section, column, QRectF(150, top, 350, LineHeight));
        // Names and addresses are kept as the Urdu display font's codes.
        if (column != QLatin1String("StaffID"))
            field.setFont(urdu::font(11));
        top += LineHeight;
    }
    return top;
}

// Each amount under its caption, from `top`.
void addAmounts(report::Section& section, const QList<PayStatementField>& amounts, qreal top) {
    for (const PayStatementField& a : amounts) {
        const QString column = QString::fromLatin1(a.column);
        section.add<TextObject>(QStringLiteral("Txt") + column, QRectF(0, top, 140, LineHeight),
                                QString::fromLatin1(a.caption));
        asAmount(columnField(section, column, QRectF(150, top, 120, LineHeight)));
        top += LineHeight;
    }
}

} // namespace

QList<PayStatementField> PayStatement::staffDetails(const char* name, const char* father,
                                                    const char* designation) {
    return {{"Staff ID", "StaffID"},
            {"Name", name},
            {"Father", father},
            {"Designation", designation},
            {"Address", "Address"}};
}

QList<PayStatementField> PayStatement::ownPayAmounts() {
    return {{"Basic Salary", "BasicSalary"},
            {"Other", "Other"},
            {"Advance", "Advance"},
            {"Less", "Less"},
            {"Loan Recovery", "Recloan"},
            {"GP Fund", "GPFund"},
            {"KF Fund", "KFFund"}};
}

PayStatement::PayStatement(const PayStatementDef& def) {
    addParameterField(QStringLiteral("Copy"));
    report::Section& header = addSection(SectionArea::ReportHeader, 110);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(80, 0, 380, 36));
    header.onFormat([&logo, &firm](report::Section&) { core::FillReportHeader(logo, firm); });
    header.add<TextObject>(QStringLiteral("TxtTitle"), QRectF(80, 40, 300, 24), def.title);
    header.add<TextObject>(QStringLiteral("TxtCopyCaption"), QRectF(400, 40, 60, 24),
                           QStringLiteral("Copy"));
    header.add<FieldObject>(QStringLiteral("FldCopy"), QRectF(460, 40, 40, 24),
                            FieldObject::Source::Parameter, QStringLiteral("1"));

    const qreal detailCount = qreal(def.details.size());
    const qreal amountCount = qreal(def.amounts.size());
    if (def.lines.isEmpty()) {
        report::Section& detail =
            addSection(SectionArea::Detail, LineHeight * (detailCount + amountCount + 2));
        addAmounts(detail, def.amounts, addDetails(detail, def.details, 0) + LineHeight);
        return;
    }
    report::Section& page = addSection(SectionArea::PageHeader, LineHeight * (detailCount + 2));
    addDetails(page, def.details, 0);
    report::Section& detail = addSection(SectionArea::Detail, LineHeight);
    for (const PayStatementColumn& c : def.lines) {
        FieldObject& field = columnField(detail, QString::fromLatin1(c.column),
                                         QRectF(c.left, 0, c.width, LineHeight));
        if (c.cell == PayStatementCell::Urdu)
            field.setFont(urdu::font(11));
        else if (c.cell == PayStatementCell::Number)
            asAmount(field);
    }
    report::Section& footer = addSection(SectionArea::ReportFooter, LineHeight * (amountCount + 1));
    addAmounts(footer, def.amounts, LineHeight);
}

} // namespace dealdesk
