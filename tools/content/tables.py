"""Joins the CSVs and generators of each master table into one CSV."""

import csv
import io
import runpy
import sys
import traceback
from collections import defaultdict

import stories
from sources import SourceError, read_csv


def generate(source):
    """Runs a generator's rows(). Returns the column names and the rows."""
    try:
        rows = [dict(row) for row in runpy.run_path(str(source))["rows"]()]
    except Exception as error:
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(source)]
        raise SourceError(f"{source}:{lines[-1] if lines else getattr(error, 'lineno', 1)}: {error!r}") from None
    return [column for row in rows for column in row], rows


def to_csv(columns, rows):
    """A column that is named more than once is written once, and a row that lacks it has an empty cell."""
    text = io.StringIO()
    writer = csv.DictWriter(text, list(dict.fromkeys(columns)), extrasaction="ignore", lineterminator="\n")
    writer.writeheader()
    for row in rows:
        writer.writerow({name: int(cell) if isinstance(cell, bool) else cell for name, cell in row.items()})
    return text.getvalue().encode()


def find_sources(content):
    """The source files of each table, by the table's name."""
    sources = defaultdict(list)
    for entry in sorted(content.glob("tables/*Master*")):
        sources[entry.stem] += sorted(entry.iterdir()) if entry.is_dir() else [entry]
    for entry in sorted(content.glob("text/*")):
        sources["StringMaster"].append(entry)
    return {name: [file for file in files if file.suffix in (".csv", ".py")] for name, files in sources.items()}


def build(content):
    """Returns the tables, and each generator's rows by themselves for the content check, both as bytes by name."""
    tables, generated = {}, {}
    sys.dont_write_bytecode = True
    sys.path.append(str(content / "tables"))  # for the modules that generators share
    for name, sources in find_sources(content).items():
        all_columns, all_rows = [], []
        for source in sources:
            columns, rows = generate(source) if source.suffix == ".py" else read_csv(source)
            if source.suffix == ".py":
                generated[f"{name}/{source.stem}.csv"] = to_csv(columns, rows)
            all_columns += columns
            all_rows += rows
        tables[f"{name}TableAsset.csv"] = to_csv(all_columns, all_rows)
    for name, rows in stories.read_tables(content).items():
        tables[f"{name}TableAsset.csv"] = to_csv(stories.COLUMNS, rows)
        generated[f"stories/{name}.csv"] = to_csv([stories.PLACE_COLUMN, *stories.COLUMNS], rows)
    return tables, generated
