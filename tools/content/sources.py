"""Reads source files so that every complaint names a file and a line."""

import csv
import json
from xml.etree import ElementTree


class SourceError(ValueError):
    """A fault in a source file."""

    @classmethod
    def near(cls, source, snippet, message):
        """Blames the first line that holds the snippet."""
        before, found, _ = source.read_text(encoding="utf-8").partition(snippet)
        line = before.count("\n") + 1 if found else 1
        return cls(f"{source}:{line}: {message}")


def read_json(source):
    try:
        return json.loads(source.read_bytes())
    except json.JSONDecodeError as error:
        raise SourceError(f"{source}:{error.lineno}: {error.msg}") from None


def read_csv(source):
    """Returns the column names, and a dict for each row. Empty lines are passed over."""
    with open(source, encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file, strict=True)
        try:
            columns, rows = next(reader, []), []
            if len(set(columns)) != len(columns):
                raise csv.Error("a column is named twice")
            for cells in filter(None, reader):
                if len(cells) != len(columns):
                    raise csv.Error(f"{len(cells)} cells under {len(columns)} columns")
                rows.append(dict(zip(columns, cells)))
        except (csv.Error, UnicodeError) as error:
            raise SourceError(f"{source}:{reader.line_num}: {error}") from None
    return columns, rows


class Svg:
    """A drawing, with its natural size."""

    def __init__(self, source):
        self.source = source
        try:
            self.root = ElementTree.parse(source).getroot()
        except ElementTree.ParseError as error:
            raise SourceError(f"{source}:{error.position[0]}: {error}") from None
        (self.width,), (self.height,) = self.numbers("width", 1), self.numbers("height", 1)

    def numbers(self, attribute, count, default=None, element=None):
        """The numbers in an attribute of the root, or of the element. Without a default the attribute is required."""
        text = (self.root if element is None else element).get(attribute)
        if text is None and default is not None:
            return default
        try:
            numbers = tuple(float(word.removesuffix("px")) for word in (text or "").replace(",", " ").split())
        except ValueError:
            numbers = ()
        if len(numbers) != count:
            raise SourceError.near(self.source, f'{attribute}="{text}"', f"{attribute} takes {count} number(s)")
        return numbers
