#include "ui/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace ui {

namespace {

QColor paletteColor(std::uint32_t index) {
    const QPalette pal = QGuiApplication::palette();
    switch (static_cast<SystemColor>(index)) {
    case SystemColor::WindowBackground:
    case SystemColor::InfoBackground:
        return pal.color(QPalette::Base);
    case SystemColor::WindowText:
    case SystemColor::MenuText:
    case SystemColor::InfoText:
        return pal.color(QPalette::Text);
    case SystemColor::ButtonFace:
    case SystemColor::MenuBar:
    case SystemColor::ScrollBars:
    case SystemColor::ActiveBorder:
    case SystemColor::InactiveBorder:
        return pal.color(QPalette::Button);
    case SystemColor::ButtonText:
        return pal.color(QPalette::ButtonText);
    case SystemColor::Highlight:
    case SystemColor::ActiveTitleBar:
        return pal.color(QPalette::Highlight);
    case SystemColor::HighlightText:
    case SystemColor::TitleBarText:
        return pal.color(QPalette::HighlightedText);
    case SystemColor::ButtonShadow:
        return pal.color(QPalette::Dark);
    case SystemColor::ButtonHighlight:
        return pal.color(QPalette::Light);
    case SystemColor::GrayText:
    case SystemColor::InactiveCaptionText:
    case SystemColor::InactiveTitleBar:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::WindowFrame:
        return pal.color(QPalette::Shadow);
    case SystemColor::Desktop:
    case SystemColor::ApplicationWorkspace:
        return pal.color(QPalette::Window);
    }
    return pal.color(QPalette::Window);
}

} // namespace

QColor toQColor(std::uint32_t oleColor) {
    if (isSystemColor(oleColor))
        return paletteColor(oleColor & 0xFFu);
    return QColor(int(oleColor & 0xFFu), int((oleColor >> 8) & 0xFFu),
                  int((oleColor >> 16) & 0xFFu));
}

std::uint32_t fromQColor(const QColor& color) {
    return rgbColor(color.red(), color.green(), color.blue());
}

} // namespace ui
