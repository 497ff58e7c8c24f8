"""Checks rigs, and that figures fit them, so that a slip is named by its line and not found by a missing figure."""

import re
from pathlib import Path

from figures import GROUP
from sources import SourceError, Svg, read_json

EASE_HEADER = Path(__file__).resolve().parents[2] / "src/engine/tween/ease.h"
PROPERTIES = ("move", "rotate", "scale", "alpha")


def mentions(rig):
    """Yields (kind, name) for everything that the rig refers to by name."""
    yield from (("bone", parent) for parent in rig.get("bones", {}).values())
    yield "state", rig.get("start")
    for state in rig.get("states", {}).values():
        yield from [("animation", state.get("animation", "")), ("state", state.get("next"))]
    for choices in rig.get("triggers", {}).values():
        yield from (("state", name) for choice in choices for name in [choice.get("to", ""), *choice.get("from", [])])
    for _, property_name, keys in channels(rig):
        yield "property", property_name
        yield from (("ease", key[-1]) for key in keys if isinstance(key[-1], str))


def channels(rig):
    """Yields (animation, property, keys)."""
    for name, animation in rig.get("animations", {}).items():
        for properties in [*animation.get("bones", {}).values(), *animation.get("parts", {}).values()]:
            yield from ((name, *channel) for channel in properties.items())


def check_rig(source):
    """Returns the rig's bones."""
    rig = read_json(source)
    known = {kind: rig.get(f"{kind}s", {}) for kind in ("bone", "animation", "state")}
    known |= {"property": PROPERTIES, "ease": ["Step", *re.findall(r"^ +(\w+),$", EASE_HEADER.read_text(), re.M)]}
    for kind, name in mentions(rig):
        if name is not None and name not in known[kind]:
            raise SourceError.near(source, f'"{name}"', f"there is no {kind} '{name}'")
    for animation, property_name, keys in channels(rig):
        if not keys or keys != sorted(keys, key=lambda key: key[0]):
            raise SourceError.near(source, f'"{animation}"', f"'{property_name}' needs keys, in the order of their times")
    return set(known["bone"])


def check_figure(source, rig_bones):
    """Refuses a figure that does not fit its rig. rig_bones holds the bones of every rig, by the rig's name."""
    root = Svg(source).root
    rig, names = root.get("data-rig"), set()
    if rig not in rig_bones:
        raise SourceError.near(source, "data-rig", f"there is no rig '{rig}'")
    for group in root.findall(GROUP):
        name, bone = group.get("id"), group.get("data-bone")
        if not name or name in names:
            raise SourceError.near(source, f'id="{name}"', "every part needs an id of its own")
        if bone is not None and bone not in rig_bones[rig]:
            raise SourceError.near(source, f'data-bone="{bone}"', f"the rig '{rig}' has no bone '{bone}'")
        names.add(name)
