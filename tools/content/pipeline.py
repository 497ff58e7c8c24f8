"""Finds what there is to convert, converts what the cache lacks, and brings the output folder up to date."""

import hashlib
import json
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path, PurePosixPath
from typing import Callable

import audio
import cache
import figures
import pictures
import rigs
import tables
from packs import Assets, distribute
from sources import read_json

OUTPUT_FOLDERS = ("resources", "bundles", "generated", "web", "server")
SERVED_FOLDERS = ("web", "server")


@dataclass
class Job:
    """A conversion whose convert(folder) writes the files of one `Assets`."""

    origin: str
    prefix: str
    key: str
    convert: Callable


def picture_jobs(content):
    for folder in sorted(content.glob("art/*/")):
        job = partial(Job, f"art/{folder.name}", f"Sprite/{folder.name}/")
        sources = sorted(folder.glob("*.svg"))
        small = [source for source in sources if pictures.fits_atlas(source)]
        if small:
            yield job(cache.key("atlas", [*small, pictures.__file__]), partial(pictures.convert_atlas, small))
        for source in sorted(set(sources) - set(small)):
            yield job(cache.key("large", [source, pictures.__file__]), partial(pictures.convert_large, source))


def figure_jobs(content):
    rig_bones = {rig.stem: rigs.check_rig(rig) for rig in content.glob("figures/rigs/*.json")}
    for source in sorted(content.glob("figures/*/*.svg")):
        rigs.check_figure(source, rig_bones)
        folder, key = source.parent.name, cache.key("figure", [source, figures.__file__, pictures.__file__])
        yield Job(f"figures/{folder}", f"Prefab/{folder}/", key, partial(figures.convert, source))


def write_clip(convert, name, folder):
    convert(folder / name)


def audio_jobs(content):
    for resource, sources, convert in audio.jobs(content):
        path, key = PurePosixPath(resource), cache.key(resource, [*sources, audio.__file__])
        yield Job("audio", f"{path.parent}/", key, partial(write_clip, convert, path.name))


def read_files(folder):
    return {file.name: file.read_bytes() for file in sorted(folder.iterdir())}


def run(jobs):
    """Returns the jobs' assets. Every job is tried, so that one run reports all that fail."""
    with ProcessPoolExecutor() as pool:
        runs = [pool.submit(cache.fetch, job.key, job.convert) for job in jobs if not cache.has(job.key)]
    if runs:
        print(f"content: {len(runs)} of {len(jobs)} conversions were not in the cache")
    if errors := [str(run.exception()) for run in runs if run.exception()]:
        raise ValueError("\n".join(errors))
    return [Assets(job.origin, job.prefix, read_files(cache.fetch(job.key, job.convert))) for job in jobs]


def json_assets(content, origin, prefix):
    sources = sorted(content.glob(f"{origin}/*.json"))
    return Assets(origin, prefix, {s.name: json.dumps(read_json(s), separators=(",", ":")).encode() for s in sources})


def files_under(*folders):
    return sorted(file for folder in folders for file in folder.rglob("*") if file.is_file())


def served_files(content):
    for source in files_under(*(content / name for name in SERVED_FOLDERS)):
        path = source.relative_to(content)
        if source.suffix == ".svg":
            key, path = cache.key("plain", [source, pictures.__file__]), path.with_suffix(".png")
            source = cache.fetch(key, partial(pictures.convert_plain, source)) / path.name
        yield str(path), source.read_bytes()


def make_files(content):
    """Everything that belongs in the output, as bytes by path."""
    masters, generated = tables.build(content)
    assets = [Assets("tables", "Master/", masters)]
    assets += [json_assets(content, "figures/rigs", "Rig/"), json_assets(content, "effects", "Effect/")]
    assets += run([*audio_jobs(content), *picture_jobs(content), *figure_jobs(content)])
    files = distribute(assets, content / "bundles.csv") | dict(served_files(content))
    return files | {f"generated/{name}": data for name, data in generated.items()}


def output_files(output):
    return files_under(*(output / name for name in OUTPUT_FOLDERS))


def synchronise(files, output):
    for stale in set(output_files(output)) - {output / name for name in files}:
        stale.unlink()
    for name, data in files.items():
        target = output / name
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)


def fingerprint(files):
    """Changes when a file is added, removed or touched."""
    stats = ((str(file), stat.st_size, stat.st_mtime_ns) for file in files for stat in [file.stat()])
    return hashlib.sha256(repr(list(stats)).encode()).hexdigest()


def build(content, output):
    if not content.is_dir():
        raise ValueError(f"{content}: no such folder")
    stamp, inputs = output / "stamp", fingerprint(files_under(content, Path(__file__).parent))
    if stamp.exists() and stamp.read_text() == inputs + fingerprint(output_files(output)):
        return
    synchronise(make_files(content), output)
    stamp.write_text(inputs + fingerprint(output_files(output)))
    cache.prune()
