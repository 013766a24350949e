#include "core/ButtonRow.h"

#include "core/Common.h"
#include "ui/FrameWindow.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace core {

void addButtonRow(ui::FrameWindow& window, const QList<ButtonDef>& buttons,
                  const ButtonRowLook& look) {
    for (const ButtonDef& def : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(def.caption), &window);
        b->setObjectName(QString::fromLatin1(def.name));
        b->setFont(look.font);
        if (look.face) {
            QPalette p = b->palette();
            p.setColor(QPalette::Button, *look.face);
            b->setPalette(p);
        }
        b->setGeometry(ui::px(def.leftTwips), ui::px(look.topTwips), ui::px(look.widthTwips),
                       ui::px(look.heightTwips));
        window.focus().add(b, def.tabIndex, def.causesValidation);
        QObject::connect(b, &QPushButton::clicked, &window,
                         [click = def.click] { guarded([&] { click(); }); });
        *def.button = b;
    }
}

} // namespace core
