#include "urdu/UrduText.h"

#include "urdu/UrduKeyboard.h"

#include <stdexcept>

namespace urdu {

namespace {

struct Letter {
    char key;
    const char16_t* text;
};

// The letter each key stands for, from the rows the key tables are built from.
#define URDU_KEY(key, base, forms, letter) Letter{key, letter},
#define URDU_REFUSED(key)
#define URDU_EXTRA(code, base)
constexpr Letter Letters[] = {
#include "urdu/UrduKeys.def"
};
#undef URDU_KEY
#undef URDU_REFUSED
#undef URDU_EXTRA

const inkfield::UrduKeyboard& keyboard() {
    static const inkfield::UrduKeyboard kb = [] {
        inkfield::UrduKeyboard k;
        k.BuildKeyTables();
        return k;
    }();
    return kb;
}

// An empty box with no limit, no host and no selection.
class PlainBox final : public inkfield::UrduKeyboard::Box {
public:
    void RaiseKeyPress(int&) override {}
    QString Text() const override { return m_text; }
    int MaxLength() const override { return 0; }
    void RemoveSelection() override {}
    void WriteText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

QStringView letterOf(int key) {
    for (const Letter& l : Letters) {
        if (static_cast<unsigned char>(l.key) == key)
            return QStringView(l.text);
    }
    return {};
}

} // namespace

QString type(QStringView keys) {
    PlainBox box;
    for (QChar key : keys) {
        int code = key.unicode();
        keyboard().KeyStep(code, box);
    }
    return box.Text();
}

QString toUnicode(QStringView glyphs) {
    QString out;
    out.reserve(glyphs.size() * 2);
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i) {
        const QChar g = glyphs.at(i);
        const QStringView letter = letterOf(keyboard().KeyOf(g));
        if (letter.isEmpty())
            out += g;
        else
            out += letter;
    }
    return out;
}

QString fromUnicode(QStringView text) {
    QString keys;
    keys.reserve(text.size());
    for (QChar c : text) {
        char key = 0;
        for (const Letter& l : Letters) {
            if (QStringView(l.text) == QStringView(&c, 1)) {
                key = l.key;
                break;
            }
        }
        if (key == 0) {
            const QString code = QString::number(c.unicode(), 16).toUpper();
            throw std::invalid_argument("no Urdu key types U+" +
                                        code.rightJustified(4, u'0').toStdString());
        }
        keys += QChar::fromLatin1(key);
    }
    return type(keys);
}

} // namespace urdu
