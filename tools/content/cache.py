"""Remembers conversions by a hash of what went into them, for every checkout and build folder of this user."""

import fcntl
import functools
import hashlib
import os
import shutil
import tempfile
import time
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "lanterndeep-build"
KEEP_SECONDS = 30 * 24 * 3600


@functools.cache
def digest(file):
    return hashlib.sha256(Path(file).read_bytes()).hexdigest()


def key(name, files):
    """Identifies the conversion called name. The files are its sources and the modules that do the work."""
    parts = [name, *(f"{Path(file).name} {digest(file)}" for file in files)]
    return hashlib.sha256("\n".join(parts).encode()).hexdigest()[:32]


def has(entry):
    return (ROOT / entry).is_dir()


def fetch(entry, convert):
    """The folder of an entry, which convert(folder) fills if nobody has yet. A folder appears whole or not at all."""
    folder, lock_path = ROOT / entry, ROOT / f"{entry}.lock"
    if not has(entry):
        ROOT.mkdir(parents=True, exist_ok=True)
        with open(lock_path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not has(entry):
                with tempfile.TemporaryDirectory(dir=ROOT) as scratch:
                    draft = Path(scratch) / entry
                    draft.mkdir()
                    convert(draft)
                    draft.rename(folder)
            lock_path.unlink(missing_ok=True)
    os.utime(folder)
    return folder


def prune():
    """Drops what no build has asked for in a long time."""
    for entry in ROOT.glob("*"):
        try:
            if time.time() - entry.stat().st_mtime > KEEP_SECONDS:
                shutil.rmtree(entry)
        except OSError:
            pass  # another build has just moved or removed it
