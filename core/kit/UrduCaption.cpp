#include "core/kit/UrduCaption.h"

#include "urdu/UrduText.h"

namespace core {

namespace {

QList<DeclaredCaption>& declared() {
    static QList<DeclaredCaption> captions;
    return captions;
}

QString declare(DeclaredCaption caption) {
    if (!declared().contains(caption))
        declared().append(caption);
    return caption.glyphs;
}

} // namespace

QString urduCaption(const char* keys, const char16_t* word) {
    const QString typed = QString::fromLatin1(keys);
    return declare({typed, urdu::type(typed), QString::fromUtf16(word)});
}

QString urduGlyphCaption(const char* glyphs, const char16_t* word) {
    return declare({QString(), QString::fromLatin1(glyphs), QString::fromUtf16(word)});
}

QList<DeclaredCaption> declaredCaptions() {
    return declared();
}

} // namespace core
