#include "core/report/FirmHeader.h"

#include "core/report/FillReportHeader.h"
#include "core/report/ReportFont.h"
#include "report/FieldObject.h"
#include "report/PictureObject.h"
#include "report/Section.h"
#include "report/TextObject.h"
#include "urdu/UrduFont.h"

namespace core {

using report::FieldObject;
using report::PictureObject;
using report::TextObject;

void addHeading(report::Section& section, double top, double width, const QString& heading,
                bool urduTitle) {
    auto& text =
        section.add<TextObject>(QStringLiteral("TxtHeading"), QRectF(0, top, width, 20), heading);
    text.setFont(reportFont(13, true));
    text.setAlignment(Qt::AlignCenter);
    auto& title = section.add<FieldObject>(
        QStringLiteral("FldTitle"), QRectF(0, top + 20, width, 20), FieldObject::Source::Title);
    title.setFont(urduTitle ? urdu::font(14) : reportFont(11, true));
    title.setAlignment(Qt::AlignCenter);
}

void addFirmHeader(report::Section& section, double width, const QString& heading, bool urduTitle) {
    auto& logo = section.add<PictureObject>(QStringLiteral("PicLogo"), QRectF(0, 0, 54, 54));
    auto& firm =
        section.add<TextObject>(QStringLiteral("TxtFirmName"), QRectF(width - 360, 0, 360, 40));
    firm.setFont(urdu::font(20));
    firm.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addHeading(section, 56, width, heading, urduTitle);
    section.onFormat([&logo, &firm](report::Section&) { FillReportHeader(logo, firm); });
}

} // namespace core
