"""Reads the scripts of content/stories/ as rows of the three story tables; docs/stories.md describes them."""

import re

from sources import SourceError

TABLES = {"main": "StoryMaster", "character": "CharacterStoryMaster", "special": "SpecialStoryMaster"}
COLUMNS = "story_id label effect_prefab speaker_name_id speaker_ids bg_sprite bgm body_ja body_en".split()
# Only for the content check, which blames the script's own line.
PLACE_COLUMN = "@place"
KEYS = ("label", "bg", "bgm", "effect", "speaker", "mouths", "do", "ja", "en", "then")
# English keeps a space at each break and after each line, as the replay list runs the lines together.
JOINERS = {"do": "", "then": "", "ja": "\n", "en": " \n"}


def read_blocks(source):
    """Yields the first line's number and the values by key of each run of lines."""
    start, block = 0, {}
    for number, line in enumerate([*source.read_text(encoding="utf-8-sig").split("\n"), ""], 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if block:
                yield start, block
            block = {}
            continue
        key, colon, value = (part.strip(" \t") for part in line.partition(":"))
        if not colon or key not in KEYS:
            raise SourceError(f"{source}:{number}: a line begins with one of {', '.join(KEYS)} and a colon")
        if key in block and key not in JOINERS:
            raise SourceError(f"{source}:{number}: {key} is given twice; is an empty line missing?")
        if not block:
            start = number
        block[key] = block[key] + JOINERS[key] + value if key in block else value


def rows(source):
    story_id = re.match(r"\d+", source.stem)
    if not story_id:
        raise SourceError(f"{source}:1: the file's name must begin with the story's id")
    for number, block in read_blocks(source):
        cells = dict.fromkeys(KEYS, "") | block
        if bool(cells["ja"]) != bool(cells["en"]):
            raise SourceError(f"{source}:{number}: the line is written in one language only")
        yield {
            PLACE_COLUMN: f"{source}:{number}",
            "story_id": int(story_id[0]),
            "label": cells["label"],
            "effect_prefab": cells["effect"],
            "speaker_name_id": cells["speaker"],
            "speaker_ids": ",".join(block.get("mouths", cells["speaker"]).replace(",", " ").split()),
            "bg_sprite": cells["bg"],
            "bgm": cells["bgm"],
            "body_ja": cells["do"] + cells["ja"] + cells["then"],
            "body_en": cells["do"] + (cells["en"] and cells["en"] + " ") + cells["then"],
        }


def read_tables(content):
    """The rows of each table, by its name. Stories are in the order of their ids."""
    tables = {}
    for folder, name in TABLES.items():
        all_rows = [row for source in sorted(content.glob(f"stories/{folder}/*.story")) for row in rows(source)]
        tables[name] = sorted(all_rows, key=lambda row: row["story_id"])
    return tables
