"""The game's languages (PlayerSettings::languages in src/data/PlayerSettings.cpp), as the build
exports them to <build>/art/languages.json, and the texts of each from assets/texts/. A word
drawn into a picture is a text of the first language (English, the game's fallback), so that
it is written once, where the translators find it, and not again in a drawing.
"""

import os

import exported_table

HERE = os.path.dirname(os.path.abspath(__file__))
ASSET_SOURCES = os.path.abspath(os.path.join(HERE, "..", "..", "assets"))

# Set by the tool that draws (its --languages argument), else taken from the environment
# (BRINEHOOK_LANGUAGES).
PATH = None


def load(path=None):
    return exported_table.load(path or PATH, "BRINEHOOK_LANGUAGES", "the language list", "--languages",
                               "languages_json", "languages")


def parse(content):
    """{key: text} of a text in the game's language file format: "key:text" lines, a text whose
    only backslash ends the line goes on with the next one, lines without ":" are notes."""
    texts, continued = {}, None
    for line in content.split("\n"):
        if continued is not None:
            value = texts[continued] + "\n" + line
            key = continued
        elif ":" in line:
            key, value = line.split(":", 1)
        else:
            continue
        continued = None
        backslash = value.find("\\")
        if backslash != -1 and backslash + 1 == len(value):
            value = value[:-1]
            continued = key
        texts[key] = value
    return texts


def texts_of(row):
    with open(os.path.join(ASSET_SOURCES, row["texts"]), encoding="utf-8") as text:
        return parse(text.read())


def word(key, path=None):
    """The text of key in the first language, for a word drawn into a picture."""
    first = load(path)[0]
    texts = texts_of(first)
    if not texts.get(key):
        raise SystemExit("%s has no text %r, which a picture draws" % (first["texts"], key))
    return texts[key]
