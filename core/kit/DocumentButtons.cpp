#include "core/kit/DocumentButtons.h"

namespace core {

QList<EntryButton> documentButtons(EntryWindow& window, const DocumentButtonRow& row) {
    using M = InMode;
    struct Part {
        const char* name;
        const char* caption;
        std::function<void()> click;
        InMode inNew, inChanged, inOpened;
        char ctrlKey;
        ButtonRole role = ButtonRole::Other;
    };
    const Part parts[] = {
        {"BtnOpen", "Open", row.open, M::On, M::Off, M::On, 'O'},
        {"BtnClear", "Clear", [&window] { window.BtnClear_Click(); }, M::On, row.clearWhenChanged,
         M::On, 'W'},
        {"BtnSave", "Save", row.save, M::Off, M::On, M::Off, 'S', ButtonRole::Save},
        {"BtnDelete", "Remove", row.remove, M::Off, M::Off, M::On, 'R', ButtonRole::Remove},
        {"BtnClose", "Close", [&window] { window.BtnClose_Click(); }, M::Keep, M::Keep, M::Keep,
         'Q'},
    };
    QList<EntryButton> buttons;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const Part& part = parts[i];
        buttons.append({.button = row.buttons.at(i),
                        .name = part.name,
                        .caption = part.caption,
                        .leftTwips = row.leftTwips.at(i),
                        .tabIndex = row.tabIndexes.at(i),
                        .causesValidation = part.role == ButtonRole::Save && row.saveValidates,
                        .click = part.click,
                        .inNew = part.inNew,
                        .inChanged = part.inChanged,
                        .inOpened = part.inOpened,
                        .ctrlKey = row.ctrlKeys ? part.ctrlKey : char(0),
                        .role = part.role});
    }
    return buttons;
}

} // namespace core
