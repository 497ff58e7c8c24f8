"""The unit words of abbreviated numbers: a row per count of digits, with a word where a unit begins."""

from itertools import chain, product
from string import ascii_lowercase, ascii_uppercase

MAX_DIGITS = 510

# Per language: the digits from one unit to the next, the named units, and the letters whose pairs follow those.
LANGUAGES = {
    "ja": (4, "万 億 兆 京 垓 秭 穣 溝 澗 正 載 極", ascii_uppercase),
    "en": (3, "K M B T", ascii_lowercase),
}


def words_by_digits(step, named, letters):
    words = chain(named.split(), map("".join, product(letters, repeat=2)))
    return dict(zip(range(step + 1, MAX_DIGITS + 1, step), words))


def rows():
    words = {language: words_by_digits(*units) for language, units in LANGUAGES.items()}
    for digits in range(1, MAX_DIGITS + 1):
        yield {"digits": digits} | {language: words[language].get(digits, "") for language in words}
