#include "entry/vouchers/CrpRecoveryVoucher.h"

#include "core/report/FillReportHeader.h"
#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/LineObject.h"
#include "report/PictureObject.h"
#include "report/SummaryObject.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

#include <QFont>

namespace dealdesk {

using report::FieldObject;
using report::Section;
using report::SectionArea;
using report::TextObject;

CrpRecoveryVoucher::CrpRecoveryVoucher() {
    const qreal width = printableWidth();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    Section& header = addSection(SectionArea::ReportHeader, 70);
    auto& logo = header.add<report::PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 60, 60));
    auto& firm =
        header.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(width - 360, 0, 360, 36));
    firm.setAlignment(right);
    header.onFormat([&logo, &firm](Section&) { core::FillReportHeader(logo, firm); });
    auto& title = header.add<TextObject>(QStringLiteral("TxtTitle"), QRectF(0, 40, width, 26),
                                         QStringLiteral("Recovery Voucher"));
    title.setFont(core::reportFont(14, true));
    title.setAlignment(Qt::AlignCenter);

    // The voucher's own figures, as every row carries them.
    Section& page = addSection(SectionArea::PageHeader, 100);
    struct Pair {
        const char* caption;
        const char* column;
        const char* name;
        qreal x;
        qreal y;
    };
    const qreal half = width / 2;
    for (const Pair& p : {Pair{"Voucher No.", "VoucherID", nullptr, 0, 0},
                          Pair{"Date", "VoucherDate", nullptr, half, 0},
                          Pair{"Area", "AreaCode", "AreaName", 0, 20},
                          Pair{"Area Manager", "AMStaffID", "AMName", half, 20},
                          Pair{"Secratery Area Manager", "SAMStaffID", "SAMName", 0, 40},
                          Pair{"Worker", "StaffID", "StaffName", half, 40}}) {
        auto& c = page.add<TextObject>(QStringLiteral("Lbl") + QString::fromLatin1(p.column),
                                       QRectF(p.x, p.y, 110, 18), QString::fromLatin1(p.caption));
        c.setFont(core::reportFont(9, true));
        auto& f = page.add<FieldObject>(QStringLiteral("Fld") + QString::fromLatin1(p.column),
                                        QRectF(p.x + 112, p.y, 60, 18), FieldObject::Source::Column,
                                        QString::fromLatin1(p.column));
        f.setFont(core::reportFont(9));
        if (QString::fromLatin1(p.column) == QLatin1String("VoucherDate"))
            f.setDateFormat(QStringLiteral("dd/MM/yyyy"));
        if (p.name) {
            auto& n =
                page.add<FieldObject>(QStringLiteral("Fld") + QString::fromLatin1(p.name),
                                      QRectF(p.x + 175, p.y, half - 180, 18),
                                      FieldObject::Source::Column, QString::fromLatin1(p.name));
            n.setFont(urdu::font(11));
            n.setAlignment(right);
        }
    }

    struct Column {
        const char* key;
        const char* caption;
        qreal width;
        bool urduText;
        bool number;
    };
    // Side by side, 4 points apart, within the printable width.
    const QList<Column> columns = {
        {"CardNo", "Card", 45, false, false},      {"Name", "Name", 110, true, false},
        {"FName", "Father", 100, true, false},     {"City", "City", 70, true, false},
        {"ReceiptNo", "Receipt", 50, false, true}, {"Amount", "Amount", 60, false, true},
        {"Balance", "Balance", 60, false, true},
    };
    Section& detail = addSection(SectionArea::Detail, 20);
    qreal x = 0;
    QRectF amountAt;
    for (const Column& c : columns) {
        if (QString::fromLatin1(c.key) == QLatin1String("Amount"))
            amountAt = QRectF(x, 6, c.width, 20);
        auto& caption =
            page.add<TextObject>(QStringLiteral("Cap") + QString::fromLatin1(c.key),
                                 QRectF(x, 70, c.width, 20), QString::fromLatin1(c.caption));
        caption.setFont(core::reportFont(9, true));
        auto& f = detail.add<FieldObject>(
            QStringLiteral("Fld") + QString::fromLatin1(c.key) + QStringLiteral("Line"),
            QRectF(x, 0, c.width, 20), FieldObject::Source::Column, QString::fromLatin1(c.key));
        f.setFont(c.urduText ? urdu::font(11) : core::reportFont(9));
        // Urdu reads from the right and figures line up at the right; the
        // caption keeps its value's edge so that the two stand together.
        const Qt::Alignment edge =
            c.number || c.urduText ? right : Qt::AlignLeft | Qt::AlignVCenter;
        caption.setAlignment(edge);
        f.setAlignment(edge);
        if (c.number)
            f.setNumberFormat(0);
        x += c.width + 4;
    }
    page.add<report::LineObject>(QStringLiteral("LinHeader"), QRectF(0, 94, width, 0));

    Section& footer = addSection(SectionArea::ReportFooter, 30);
    footer
        .add<TextObject>(QStringLiteral("LblTotal"), QRectF(0, 6, 100, 20), QStringLiteral("Total"))
        .setFont(core::reportFont(9, true));
    auto& total = footer.add<report::SummaryObject>(
        QStringLiteral("SumAmount"), amountAt, QStringLiteral("Amount"), report::SummaryKind::Sum);
    total.setAlignment(right);
    total.setNumberFormat(0);
    total.setFont(core::reportFont(9, true));
}

} // namespace dealdesk
