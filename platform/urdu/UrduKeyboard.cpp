#include "urdu/UrduKeyboard.h"

namespace inkfield {

namespace {

struct Row {
    char key;
    int base;
    int forms;
};

struct Extra {
    int code;
    int base;
};

// The rows are written once, in UrduKeys.def, which the font build reads too.
#define URDU_KEY(key, base, forms, letter) Row{key, base, forms},
#define URDU_REFUSED(key) Row{key, 0, 0},
#define URDU_EXTRA(code, base)
constexpr Row Rows[] = {
#include "urdu/UrduKeys.def"
};
#undef URDU_KEY
#undef URDU_REFUSED
#undef URDU_EXTRA

#define URDU_KEY(key, base, forms, letter)
#define URDU_REFUSED(key)
#define URDU_EXTRA(code, base) Extra{code, base},
constexpr Extra Extras[] = {
#include "urdu/UrduKeys.def"
};
#undef URDU_KEY
#undef URDU_REFUSED
#undef URDU_EXTRA

QChar glyph(int code) {
    return QChar(char16_t(code));
}

} // namespace

void UrduKeyboard::BuildKeyTables() {
    m_keyTable.fill({});
    m_glyphBase.fill(0);
    m_baseKey.fill(0);
    for (const Row& row : Rows) {
        const auto key = static_cast<unsigned char>(row.key);
        m_keyTable[key] = {std::uint8_t(row.base), std::uint8_t(row.forms)};
        if (row.base == 0)
            continue;
        for (int code = row.base; code < row.base + row.forms; ++code)
            m_glyphBase[code] = std::uint8_t(row.base);
        m_baseKey[row.base] = key;
    }
    for (const Extra& extra : Extras)
        m_glyphBase[extra.code] = std::uint8_t(extra.base);
}

UrduKeyboard::KeyEntry UrduKeyboard::Key(int keyAscii) const {
    if (keyAscii < 0 || keyAscii >= KeyCount)
        return {};
    return m_keyTable[keyAscii];
}

int UrduKeyboard::KeyOf(QChar g) const {
    const int code = g.unicode();
    if (code >= CodeCount)
        return 0;
    return m_baseKey[m_glyphBase[code]];
}

QChar UrduKeyboard::Alone(QChar g) const {
    const KeyEntry letter = LetterOf(g);
    return letter.base == 0 ? g : glyph(letter.base);
}

void UrduKeyboard::KeyStep(int& keyAscii, Box& box) const {
    box.RaiseKeyPress(keyAscii);
    const int k = keyAscii;
    // Whatever happens below, the box itself inserts nothing.
    keyAscii = 0;

    const int maxLength = box.MaxLength();
    if (maxLength != 0 && box.Text().size() == maxLength && k != Backspace)
        return;

    if (k == Backspace) {
        if (box.Text().isEmpty())
            return;
        RemoveNewest(box);
    } else {
        const KeyEntry key = Key(k);
        if (key.base == 0)
            return;
        AddLetter(key, box);
    }
    JoinPairs(box);
}

// Backspace removes the newest letter whatever the selection and the caret
// are, and gives the letter now in front the shape it has without a letter
// after it.
void UrduKeyboard::RemoveNewest(Box& box) const {
    const QString text = box.Text();
    if (text.size() == 1) {
        box.WriteText(QString());
        return;
    }
    if (text.size() == 2) {
        box.WriteText(QString(Alone(text.at(1))));
        return;
    }
    QString rest = text.mid(1);
    box.WriteText(rest);
    const QChar r = rest.at(0);
    const QChar s = rest.at(1);
    QChar front = Alone(r);
    if (LetterOf(s).forms == 4 && LetterOf(r).forms > 1)
        front = glyph(LetterOf(r).base + 1);
    rest[0] = front;
    box.WriteText(rest);
}

// A new letter goes in front; when the letter before it joins the letter
// after it, both take their joined shapes.
void UrduKeyboard::AddLetter(KeyEntry key, Box& box) const {
    box.RemoveSelection();
    const QString text = box.Text();
    if (text.isEmpty()) {
        box.WriteText(QString(glyph(key.base)));
        return;
    }
    const QChar r = text.at(0);
    const KeyEntry rLetter = LetterOf(r);
    if (text.size() == 1) {
        if (rLetter.forms == 4 && key.forms > 1)
            box.WriteText(QString(glyph(key.base + 1)) + glyph(rLetter.base + 3));
        else
            box.WriteText(glyph(key.base) + text);
        return;
    }
    const QChar s = text.at(1);
    const QString rest = text.mid(1);
    box.WriteText(rest);
    QChar newLetter = glyph(key.base);
    QChar front = r;
    if (rLetter.forms == 4 && key.forms != 1) {
        newLetter = glyph(key.base + 1);
        front = glyph(rLetter.base + (LetterOf(s).forms == 4 ? 2 : 3));
    }
    box.WriteText(newLetter + (front + rest));
}

void UrduKeyboard::JoinPairs(Box& box) {
    const QString alif(glyph(AlifEnd));
    box.WriteText(box.Text().replace(alif + glyph(LamStart), glyph(LamAlif)));
    box.WriteText(box.Text().replace(alif + glyph(LamMiddle), glyph(LamAlifEnd)));
}

} // namespace inkfield
