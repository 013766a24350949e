#include "entry/stock/CrpGatePassDetail.h"

#include "core/report/FillReportHeader.h"
#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/PictureObject.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

namespace dealdesk {

using namespace report;

namespace {

TextObject& label(Section& s, const char* name, const QRectF& r, const char* text,
                  bool bold = true) {
    auto& t = s.add<TextObject>(QString::fromLatin1(name), r, QString::fromLatin1(text));
    t.setFont(core::reportFont(9, bold));
    return t;
}

FieldObject& column(Section& s, const char* name, const QRectF& r, const char* field) {
    auto& f = s.add<FieldObject>(QString::fromLatin1(name), r, FieldObject::Source::Column,
                                 QString::fromLatin1(field));
    f.setFont(core::reportFont(9));
    return f;
}

FieldObject& quantity(Section& s, const char* name, const QRectF& r, const char* field) {
    FieldObject& f = column(s, name, r, field);
    f.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

} // namespace

CrpGatePassDetail::CrpGatePassDetail() {
    addParameterField(QStringLiteral("CopyNo"));
    const qreal w = printableWidth();

    Section& header = addSection(SectionArea::ReportHeader, 170);
    header.add<PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm = header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(w - 300, 0, 300, 34));
    firm.setFont(urdu::font(18));
    firm.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto& title = label(header, "LblTitle", QRectF(0, 40, w, 24), "GATE PASS");
    title.setFont(core::reportFont(14, true));
    title.setAlignment(Qt::AlignCenter);
    label(header, "LblCopy", QRectF(w - 120, 40, 50, 20), "Copy");
    header
        .add<FieldObject>(QStringLiteral("FldCopy"), QRectF(w - 65, 40, 65, 20),
                          FieldObject::Source::Parameter, QStringLiteral("1"))
        .setFont(core::reportFont(9, true));

    label(header, "LblNo", QRectF(0, 76, 80, 18), "Gate Pass No.");
    column(header, "FldGatePassID", QRectF(85, 76, 90, 18), "GatePassID");
    label(header, "LblDate", QRectF(190, 76, 40, 18), "Date");
    column(header, "FldGatePassDate", QRectF(235, 76, 90, 18), "GatePassDate")
        .setDateFormat(QStringLiteral("dd/MM/yyyy"));
    label(header, "LblType", QRectF(340, 76, 40, 18), "Type");
    label(header, "TxtType", QRectF(385, 76, 90, 18), "", false);
    // Read only to tell the type.
    for (const char* flag : {"Sale", "Order", "Supply"})
        column(header, flag, QRectF(0, 0, 0, 0), flag).setSuppressed(true);

    label(header, "LblBranch", QRectF(0, 98, 80, 18), "Branch");
    column(header, "FldBranchCode", QRectF(85, 98, 40, 18), "BranchCode");
    column(header, "FldBranchName", QRectF(130, 98, 180, 18), "BranchName").setFont(urdu::font(11));
    label(header, "LblArea", QRectF(340, 98, 40, 18), "Area");
    column(header, "FldAreaCode", QRectF(385, 98, 90, 18), "AreaCode");
    label(header, "LblDriver", QRectF(0, 120, 80, 18), "Driver");
    column(header, "FldDriverCode", QRectF(85, 120, 40, 18), "DriverCode");
    column(header, "FldDriverName", QRectF(130, 120, 180, 18), "Name").setFont(urdu::font(11));
    label(header, "LblReceiving", QRectF(340, 120, 60, 18), "Received by");
    column(header, "FldReceivingCode", QRectF(405, 120, 40, 18), "ReceivingCode");
    column(header, "FldReceivingName", QRectF(450, 120, w - 450, 18), "Receiving")
        .setFont(urdu::font(11));
    header.onFormat([](Section& s) {
        core::FillReportHeader(s.objectAs<PictureObject>(QStringLiteral("PicLogo")),
                               s.objectAs<TextObject>(QStringLiteral("TxtFirmName")));
        auto set = [&s](const char* flag) {
            return s.objectAs<FieldObject>(QString::fromLatin1(flag)).value().toInt() != 0;
        };
        const char* type = set("Sale")     ? "Sale"
                           : set("Order")  ? "Order"
                           : set("Supply") ? "Supply"
                                           : "";
        s.objectAs<TextObject>(QStringLiteral("TxtType")).setText(QString::fromLatin1(type));
    });

    Section& heads = addSection(SectionArea::PageHeader, 22);
    label(heads, "LblProductID", QRectF(0, 0, 60, 18), "Code");
    label(heads, "LblProductName", QRectF(65, 0, 200, 18), "Product");
    label(heads, "LblOutNew", QRectF(270, 0, 80, 18), "New Out").setAlignment(Qt::AlignRight);
    label(heads, "LblReturnOld", QRectF(355, 0, 80, 18), "Old Back").setAlignment(Qt::AlignRight);
    label(heads, "LblReturnNew", QRectF(440, 0, w - 440, 18), "New Back")
        .setAlignment(Qt::AlignRight);
    heads.add<LineObject>(QStringLiteral("LinHeads"), QRectF(0, 20, w, 0));

    Section& detail = addSection(SectionArea::Detail, 20);
    column(detail, "FldProductID", QRectF(0, 0, 60, 20), "ProductID");
    column(detail, "FldProductName", QRectF(65, 0, 200, 20), "ProductName").setFont(urdu::font(12));
    quantity(detail, "FldOutNew", QRectF(270, 0, 80, 20), "OutNewProducts");
    quantity(detail, "FldReturnOld", QRectF(355, 0, 80, 20), "ReturnOldProducts");
    quantity(detail, "FldReturnNew", QRectF(440, 0, w - 440, 20), "ReturnNewProducts");

    Section& footer = addSection(SectionArea::ReportFooter, 90);
    footer.add<LineObject>(QStringLiteral("LinTotals"), QRectF(0, 0, w, 0));
    label(footer, "LblTotal", QRectF(65, 4, 200, 18), "Total");
    auto sum = [&](const char* name, const QRectF& r, const char* field) {
        auto& s = footer.add<SummaryObject>(QString::fromLatin1(name), r,
                                            QString::fromLatin1(field), SummaryKind::Sum);
        s.setFont(core::reportFont(9, true));
        s.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    sum("SumOutNew", QRectF(270, 4, 80, 18), "OutNewProducts");
    sum("SumReturnOld", QRectF(355, 4, 80, 18), "ReturnOldProducts");
    sum("SumReturnNew", QRectF(440, 4, w - 440, 18), "ReturnNewProducts");
    label(footer, "LblDriverSign", QRectF(0, 66, 150, 18), "Driver's signature", false);
    label(footer, "LblReceiverSign", QRectF(w / 2 - 75, 66, 150, 18), "Receiver's signature",
          false);
    label(footer, "LblGateSign", QRectF(w - 150, 66, 150, 18), "Gate keeper", false);
    footer.add<LineObject>(QStringLiteral("LinDriverSign"), QRectF(0, 62, 150, 0));
    footer.add<LineObject>(QStringLiteral("LinReceiverSign"), QRectF(w / 2 - 75, 62, 150, 0));
    footer.add<LineObject>(QStringLiteral("LinGateSign"), QRectF(w - 150, 62, 150, 0));
    setPaperOrientation(PaperOrientation::Portrait);
}

} // namespace dealdesk
