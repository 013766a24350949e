#include "tests/platform/report/ExampleReport.h"

#include "report/BoxObject.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/PictureObject.h"
#include "report/SubreportObject.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"

#include <cmath>

using namespace report;

namespace {
QFont urduFont() {
    QFont font(QString::fromLatin1(UrduFontFamily));
    font.setPointSizeF(14);
    return font;
}

FieldObject& field(Section& s, const QString& name, const QRectF& r, const QString& column) {
    return s.add<FieldObject>(name, r, FieldObject::Source::Column, column);
}
} // namespace

ExampleReport::ExampleReport(QString logoPath, QString firmNameUrdu)
    : m_logoPath(std::move(logoPath))
    , m_firmName(std::move(firmNameUrdu)) {
    addParameterField(QStringLiteral("CopyNo"));
    setVariable(QStringLiteral("SubreportTotal"), 0);

    Section& header = addSection(SectionArea::ReportHeader, 80);
    header.add<PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(300, 0, 223, 30));
    firm.setFont(urduFont());
    firm.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header.add<FieldObject>(QStringLiteral("FldTitle"), QRectF(70, 30, 300, 20),
                            FieldObject::Source::Title);
    header.add<FieldObject>(QStringLiteral("FldCopy"), QRectF(400, 50, 123, 20),
                            FieldObject::Source::Parameter, QStringLiteral("1"));
    header.onFormat([this](Section& s) {
        ++m_headerFormats;
        auto& logo = s.objectAs<PictureObject>(QStringLiteral("PicLogo"));
        logo.setSuppressed(m_logoPath.isEmpty() || !logo.setPictureFile(m_logoPath));
        s.objectAs<TextObject>(QStringLiteral("TxtFirmName")).setText(m_firmName);
    });

    Section& debits = addSection(SectionArea::ReportHeader, 20);
    debits.add<SubreportObject>(QStringLiteral("SubDebits"), QRectF(20, 0, 300, 20),
                                QStringLiteral("Subreport1"));
    buildSubreport();

    Section& page = addSection(SectionArea::PageHeader, 24);
    page.add<TextObject>(QStringLiteral("LblReceipt"), QRectF(0, 0, 80, 20),
                         QStringLiteral("Receipt"));
    page.add<TextObject>(QStringLiteral("LblAmount"), QRectF(180, 0, 100, 20),
                         QStringLiteral("Amount"));
    page.add<LineObject>(QStringLiteral("LinHeader"), QRectF(0, 22, 523, 0));

    addGroup(QStringLiteral("Area"), 20, 20);
    addGroup(QStringLiteral("Staff"), 20, 20);
    field(groupHeader(1), QStringLiteral("FldArea"), QRectF(0, 0, 200, 20), QStringLiteral("Area"));
    field(groupHeader(2), QStringLiteral("FldStaff"), QRectF(20, 0, 200, 20),
          QStringLiteral("Staff"));

    Section& detail = addSection(SectionArea::Detail, 18);
    field(detail, QStringLiteral("FldReceipt"), QRectF(0, 0, 80, 18), QStringLiteral("ReceiptNo"));
    field(detail, QStringLiteral("FldDate"), QRectF(85, 0, 90, 18), QStringLiteral("ReceiptDate"))
        .setDateFormat(QStringLiteral("dd-MMM-yyyy"));
    auto& amount = field(detail, QStringLiteral("FldAmount"), QRectF(180, 0, 100, 18),
                         QStringLiteral("Amount"));
    amount.setNumberFormat(2, true);
    amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field(detail, QStringLiteral("FldName"), QRectF(300, 0, 223, 18), QStringLiteral("NameUrdu"))
        .setFont(urduFont());

    Section& staffFooter = groupFooter(2);
    staffFooter
        .add<SummaryObject>(QStringLiteral("SumStaffAmount"), QRectF(180, 0, 100, 20),
                            QStringLiteral("Amount"), SummaryKind::Sum)
        .setNumberFormat(2, true);
    staffFooter.add<SummaryObject>(QStringLiteral("CntStaffReceipts"), QRectF(300, 0, 60, 20),
                                   QStringLiteral("ReceiptNo"), SummaryKind::Count);

    Section& areaFooter = groupFooter(1);
    areaFooter
        .add<SummaryObject>(QStringLiteral("SumAreaAmount"), QRectF(180, 0, 100, 20),
                            QStringLiteral("Amount"), SummaryKind::Sum)
        .setNumberFormat(0);
    areaFooter.add<TextObject>(QStringLiteral("TxtAreaNet"), QRectF(300, 0, 100, 20));
    areaFooter.onFormat([this](Section& s) {
        const double total =
            s.objectAs<SummaryObject>(QStringLiteral("SumAreaAmount")).value().toDouble();
        s.objectAs<TextObject>(QStringLiteral("TxtAreaNet"))
            .setText(QString::number(static_cast<qint64>(std::llround(total)) - subreportTotal()));
    });

    Section& footer = addSection(SectionArea::ReportFooter, 30);
    auto& box = footer.add<BoxObject>(QStringLiteral("BoxTotal"), QRectF(170, 2, 240, 24));
    box.setFillColor(0xE0E0E0);
    footer
        .add<SummaryObject>(QStringLiteral("SumTotal"), QRectF(180, 4, 100, 20),
                            QStringLiteral("Amount"), SummaryKind::Sum)
        .setNumberFormat(2, true);
    auto& carried =
        footer.add<FieldObject>(QStringLiteral("FldDebits"), QRectF(300, 4, 100, 20),
                                FieldObject::Source::Variable, QStringLiteral("SubreportTotal"));
    carried.setBackColor(0xFFFF00);

    Section& pageFooter = addSection(SectionArea::PageFooter, 20);
    pageFooter.add<FieldObject>(QStringLiteral("FldPage"), QRectF(0, 0, 523, 20),
                                FieldObject::Source::PageNofM);
}

void ExampleReport::buildSubreport() {
    Report& sub = addSubreport(QStringLiteral("Subreport1"));
    sub.addSection(SectionArea::ReportHeader, 16)
        .add<TextObject>(QStringLiteral("LblDebits"), QRectF(0, 0, 200, 16),
                         QStringLiteral("Debit vouchers"));
    Section& detail = sub.addSection(SectionArea::Detail, 16);
    field(detail, QStringLiteral("FldDebitNo"), QRectF(0, 0, 80, 16), QStringLiteral("DebitNo"));
    field(detail, QStringLiteral("FldDebitAmount"), QRectF(100, 0, 100, 16),
          QStringLiteral("DebitAmount"))
        .setNumberFormat(2);
    Section& footer = sub.addSection(SectionArea::ReportFooter, 16);
    footer
        .add<SummaryObject>(QStringLiteral("SumDebits"), QRectF(100, 0, 100, 16),
                            QStringLiteral("DebitAmount"), SummaryKind::Sum)
        .setNumberFormat(2);
    // The subreport's total is carried into the main report as a whole
    // number, a half going to the even neighbour.
    footer.onFormat([this](Section& s) {
        const double total =
            s.objectAs<SummaryObject>(QStringLiteral("SumDebits")).value().toDouble();
        setVariable(QStringLiteral("SubreportTotal"), static_cast<int>(std::nearbyint(total)));
    });
}
