#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace inkfield {

// The Urdu keyboard: Latin keys typed into an Urdu box become glyph codes of
// the KhatUrdu display font, each letter in the shape its neighbours call for.
//
// Urdu text is held in display order, one character per glyph code (code b is
// the character U+00bb). Letters are typed in reading order, right to left,
// and each new letter is put in front, so the first character is the newest
// letter and the second the one typed before it.
//
// A letter has a base code b and a form count n of 1, 2 or 4; it uses the
// codes b to b + n - 1, and the offset from b is its shape: 0 alone, 1 end
// (joined to the letter before it), 2 middle (joined on both sides), 3 start
// (joined to the letter after it). Only letters with four forms join the
// letter after them; the digits and the space never change.
//
// The tables are empty until BuildKeyTables runs (the Urdu box builds them
// each time it is shown); building again gives the same tables.
class UrduKeyboard {
public:
    static constexpr int KeyCount = 127;  // key codes 0-126
    static constexpr int CodeCount = 256; // glyph codes 0-255
    static constexpr int Backspace = 8;

    // The glyph codes merged when they stand side by side: a after an l that
    // stands alone, and a after an l joined to the letter before it.
    static constexpr int AlifEnd = 66;
    static constexpr int LamStart = 190;
    static constexpr int LamMiddle = 189;
    static constexpr int LamAlif = 220;
    static constexpr int LamAlifEnd = 221;

    struct KeyEntry {
        std::uint8_t base = 0;  // 0: the key is refused
        std::uint8_t forms = 0; // 0 for refused keys
        bool operator==(const KeyEntry&) const = default;
    };

    // What the key step needs of the box it types into.
    class Box {
    public:
        virtual ~Box() = default;
        // Raises KeyPress to the host, which may change the code or clear it.
        virtual void RaiseKeyPress(int& keyAscii) = 0;
        virtual QString Text() const = 0;
        // 0: no limit.
        virtual int MaxLength() const = 0;
        // Replaces the selected text by nothing.
        virtual void RemoveSelection() = 0;
        // Rewrites the text and puts the caret at its start; raises Change
        // when the text differs from what it was.
        virtual void WriteText(const QString& text) = 0;
    };

    void BuildKeyTables();

    const std::array<KeyEntry, KeyCount>& KeyTable() const { return m_keyTable; }
    const std::array<std::uint8_t, CodeCount>& GlyphBase() const { return m_glyphBase; }
    const std::array<std::uint8_t, CodeCount>& BaseKey() const { return m_baseKey; }

    // The entry of a key code; refused (all 0) outside 0-126.
    KeyEntry Key(int keyAscii) const;
    // The key whose letter a glyph belongs to: BaseKey[GlyphBase[g]], 0 for a
    // character that is no code of the tables (a Latin letter written through
    // Text, or anything above 255).
    int KeyOf(QChar glyph) const;
    // The letter (base code and form count) a glyph belongs to.
    KeyEntry LetterOf(QChar glyph) const { return m_keyTable[KeyOf(glyph)]; }

    // Runs one key press through the keyboard: raises KeyPress, then works on
    // the box's text itself. Always leaves keyAscii at 0, so the box inserts
    // nothing of its own. Refused keys (host cleared, not in the table, 127
    // and above) change nothing, not even the selection; a key pressed while
    // the text is MaxLength long, other than Backspace, is swallowed.
    void KeyStep(int& keyAscii, Box& box) const;

private:
    void RemoveNewest(Box& box) const;
    void AddLetter(KeyEntry key, Box& box) const;
    // The letter's base code, or the glyph itself when it belongs to no
    // letter: such characters are never re-formed into code 0.
    QChar Alone(QChar glyph) const;
    static void JoinPairs(Box& box);

    std::array<KeyEntry, KeyCount> m_keyTable{};
    std::array<std::uint8_t, CodeCount> m_glyphBase{};
    std::array<std::uint8_t, CodeCount> m_baseKey{};
};

} // namespace inkfield
