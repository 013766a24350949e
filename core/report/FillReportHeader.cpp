#include "core/report/FillReportHeader.h"

#include "core/state/Declarations.h"
#include "report/PictureObject.h"
#include "report/TextObject.h"

namespace core {

void FillReportHeader(report::PictureObject& logo, report::TextObject& firmName) {
    const QString path = Declarations::LogoPath();
    if (path.isEmpty()) {
        logo.setSuppressed(true);
    } else {
        // A logo that cannot be read must not cost the user the report.
        logo.setSuppressed(!logo.setPictureFile(path));
    }

    firmName.setText(Declarations::FirmNameUrdu());
    QFont font = firmName.font();
    font.setFamily(QString::fromLatin1(report::UrduFontFamily));
    firmName.setFont(font);
}

} // namespace core
