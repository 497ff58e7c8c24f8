"""Sorts converted assets into the built-in resources and the bundles."""

import io
import zipfile
from collections import defaultdict
from dataclasses import dataclass
from fnmatch import fnmatchcase
from pathlib import PurePosixPath

from pictures import INDEX
from sources import read_csv

ZIP_DATE = (1980, 1, 1, 0, 0, 0)  # the same content must give the same bytes, or players download it again


@dataclass
class Assets:
    """Files under their plain names, made from a folder of content/. As resources their names follow the prefix."""

    origin: str
    prefix: str
    files: dict


def add(pack, files, prefix=""):
    """Adds files to a pack, which has one sprite index for all of them."""
    for name, data in files.items():
        if name == INDEX:
            entries = (line.split("\t", 1) for line in data.decode().splitlines(keepends=True))
            pack[INDEX] = pack.get(INDEX, b"") + "".join(f"{prefix}{a}\t{prefix}{b}" for a, b in entries).encode()
        else:
            pack[prefix + name] = data


def to_zip(pack):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(pack.items()):
            method = zipfile.ZIP_STORED if name.endswith((".png", ".ogg")) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name, ZIP_DATE), data, method)
    return buffer.getvalue()


def distribute(all_assets, bundle_list):
    """Returns the files of resources/ and bundles/, by their paths in the output."""
    rules = read_csv(bundle_list)[1] if bundle_list.exists() else []
    resources, bundles = {INDEX: b""}, defaultdict(dict)
    for assets in all_assets:
        rule = next((rule for rule in rules if fnmatchcase(assets.origin, rule["folder"])), None)
        if rule:
            add(bundles[rule["bundle"] or PurePosixPath(assets.origin).name.lower()], assets.files)
        if not rule or rule["built_in"] == "true":
            add(resources, assets.files, assets.prefix)
    files = {f"resources/{name}": data for name, data in resources.items()}
    return files | {f"bundles/{name}.zip": to_zip(pack) for name, pack in bundles.items()}
