#!/usr/bin/env python3
"""Draws the KhatUrdu display font.

Urdu text is stored as 8-bit glyph codes: glyph code b is the character U+00bb, and the
text is kept in display order, already shaped by the Urdu keyboard. KhatUrdu is the font in
which those characters show as Urdu: each code of the keyboard's tables is the letter its
key stands for, in the shape that the code's offset from the letter's base gives (alone,
end, middle, start), the two joined codes of lam and alif are the lam-alif ligature, and
the digits and the space are themselves.

The pictures are taken from an Arabic-script font (Noto Naskh Arabic): its plain letters
through its cmap, their shaped forms through its single substitutions of the fina, medi and
init features. The new font has no layout tables at all, so nothing reorders, joins or
substitutes the stored codes: each character is drawn as its one glyph, left to right.

The keyboard rows are read from the same file the C++ key tables are compiled from.

usage: make_khat_urdu.py KEYS.def SOURCE.ttf OUTPUT.ttf
"""

import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

FAMILY = "KhatUrdu"

KEY_ROW = re.compile(r"^URDU_KEY\('(.)',\s*(\d+),\s*(\d+),\s*u\"((?:\\u[0-9A-Fa-f]{4})+)\"\)\s*$")
EXTRA_ROW = re.compile(r"^URDU_EXTRA\((\d+),\s*(\d+)\)\s*$")

# The shape each offset from a letter's base code stands for, and the substitution
# feature of the source font that gives it (None: the letter's own glyph).
SHAPE_FEATURES = {0: None, 1: "fina", 2: "medi", 3: "init"}

# Noon ghunna joined to the letter after it (start and middle shapes) is written as noon,
# with its dot; only its alone and end shapes are its own.
JOINING_STAND_IN = {0x06BA: 0x0646}

# Lam followed by alif: one glyph, alone or joined to the letter before it.
LAM_ALIF = "\u0644\u0627"
LAM_ALIF_SHAPES = {0: 0xFEFB, 1: 0xFEFC}


def fail(message):
    sys.exit("make_khat_urdu: " + message)


def read_keys(path):
    """The letters of the keyboard as (key, base, forms, unicode) and the extra codes."""
    letters, extras = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("URDU_KEY"):
                m = KEY_ROW.match(line)
                if not m:
                    fail(f"{path}: cannot read the row {line!r}")
                text = m.group(4).encode("ascii").decode("unicode_escape")
                letters.append((m.group(1), int(m.group(2)), int(m.group(3)), text))
            elif line.startswith("URDU_EXTRA"):
                m = EXTRA_ROW.match(line)
                if not m:
                    fail(f"{path}: cannot read the row {line!r}")
                extras.append((int(m.group(1)), int(m.group(2))))
    if not letters:
        fail(f"{path}: no keyboard rows")
    return letters, extras


def single_substitutions(font, feature):
    """The glyph-to-glyph map of one substitution feature of the Arabic script."""
    gsub = font["GSUB"].table
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == feature:
            lookups.update(record.Feature.LookupListIndex)
    mapping = {}
    for index in sorted(lookups):
        lookup = gsub.LookupList.Lookup[index]
        for table in lookup.SubTable:
            if lookup.LookupType == 7:  # extension
                table = table.ExtSubTable
            if hasattr(table, "mapping"):
                for source, target in table.mapping.items():
                    mapping.setdefault(source, target)
    return mapping


def glyph_codes(letters, extras):
    """Every glyph code of the tables as (code, letter text, offset)."""
    by_base = {}
    codes = {}
    for key, base, forms, text in letters:
        by_base[base] = (text, forms)
        for offset in range(forms):
            code = base + offset
            if code in codes or not 0 < code < 256:
                fail(f"glyph code {code} of key {key!r} is taken twice or out of range")
            codes[code] = (text, offset)
    for code, base in extras:
        if code in codes or base not in by_base:
            fail(f"extra glyph code {code} does not fit the tables")
        codes[code] = (by_base[base][0], code - base)
    return codes


def glyph_for(cmap, features, text, offset):
    if text == LAM_ALIF:
        return cmap[LAM_ALIF_SHAPES[offset]]
    if len(text) != 1:
        fail(f"no glyph rule for the letter {text!r}")
    char = ord(text)
    if offset == 0:
        return cmap[char]
    plain = cmap[char if offset == 1 else JOINING_STAND_IN.get(char, char)]
    # A letter that never joins the letter after it has no middle or start shape: joined
    # before it shows its end shape, otherwise it stands alone.
    for feature in (SHAPE_FEATURES[offset], "fina" if offset == 2 else None):
        if feature and plain in features[feature]:
            return features[feature][plain]
    if offset == 1:
        fail(f"the source font has no end shape of U+{char:04X}")
    return cmap[char]


def cmap_table(mapping, encodings):
    table = newTable("cmap")
    table.tableVersion = 0
    table.tables = []
    for platform_id, encoding_id, offset in encodings:
        sub = cmap_format_4(4)
        sub.platformID, sub.platEncID, sub.language = platform_id, encoding_id, 0
        sub.cmap = {offset + code: glyph for code, glyph in mapping.items()}
        table.tables.append(sub)
    return table


def rename(font):
    names = font["name"]
    keep = {0, 7, 8, 9, 11, 12, 13, 14}  # copyright, trademark, makers, licence
    names.names = [n for n in names.names if n.nameID in keep]
    source = "Built from Noto Naskh Arabic for the Urdu glyph codes of the back office."
    for name_id, value in (
        (1, FAMILY),
        (2, "Regular"),
        (3, f"{FAMILY} Regular"),
        (4, FAMILY),
        (5, "Version 1.0"),
        (6, f"{FAMILY}-Regular"),
        (10, source),
    ):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)


def main(argv):
    if len(argv) != 4:
        fail("usage: make_khat_urdu.py KEYS.def SOURCE.ttf OUTPUT.ttf")
    keys_path, source_path, output_path = argv[1:]
    letters, extras = read_keys(keys_path)
    codes = glyph_codes(letters, extras)

    font = TTFont(source_path)
    cmap = font.getBestCmap()
    features = {f: single_substitutions(font, f) for f in ("fina", "medi", "init")}
    mapping = {
        code: glyph_for(cmap, features, text, offset)
        for code, (text, offset) in sorted(codes.items())
    }

    # Only the new codes map to glyphs; with no layout tables nothing else can happen to them.
    for tag in ("GSUB", "GPOS", "GDEF", "DSIG", "morx", "kern"):
        if tag in font:
            del font[tag]
    font["cmap"] = cmap_table(mapping, ((0, 3, 0), (3, 1, 0)))

    options = subset.Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(mapping))
    subsetter.subset(font)

    # Besides the Unicode maps, the classic map of an 8-bit font (Windows symbol encoding,
    # code c at U+F000 + c), added after subsetting, which would drop it. Text engines treat
    # such a font as one that gives the Latin-1 characters pictures of its own, and so draw
    # U+00AD (a middle shape here) instead of hiding it as a soft hyphen.
    font["cmap"] = cmap_table(mapping, ((0, 3, 0), (3, 0, 0xF000), (3, 1, 0)))
    rename(font)
    os2 = font["OS/2"]
    os2.achVendID = "NONE"
    # The stored codes are Latin-1 characters: the font must say it covers them, or a
    # text engine looking for a Latin font would pass it over.
    os2.ulUnicodeRange1 |= 0b11
    os2.ulCodePageRange1 |= 1
    font["post"].formatType = 2.0
    # The same inputs give the same file: keep the source font's dates.
    font.recalcTimestamp = False
    font.save(output_path)


if __name__ == "__main__":
    main(sys.argv)
