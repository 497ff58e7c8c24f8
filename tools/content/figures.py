"""Cuts a figure's SVG into one sprite per part, and writes the data that puts the parts together again."""

import copy
import json
import math
from xml.etree import ElementTree

from pictures import DETAIL, Sprite, rasterise, write_atlas
from sources import SourceError, Svg, read_json

NAMESPACE = "http://www.w3.org/2000/svg"
GROUP = f"{{{NAMESPACE}}}g"
MARGIN = 0.3  # of the figure's longer side: a weapon or a flash may reach this far past its frame

ElementTree.register_namespace("", NAMESPACE)


def check(source, rig_bones):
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


def check_rig(source):
    """Refuses a rig that names what it does not have. Returns its bones."""
    rig = read_json(source)
    bones, animations, states = (rig.get(section, {}) for section in ("bones", "animations", "states"))
    transitions = [transition for choices in rig.get("triggers", {}).values() for transition in choices]
    mentions = [("bone", bones, parent) for parent in bones.values()]
    mentions += [("animation", animations, state.get("animation")) for state in states.values()]
    mentions += [("state", states, name) for name in [rig.get("start"), *(s.get("next") for s in states.values())]]
    mentions += [("state", states, name) for way in transitions for name in [way.get("to", ""), *way.get("from", [])]]
    for kind, known, name in mentions:
        if name is not None and name not in known:
            raise SourceError.near(source, f'"{name}"', f"there is no {kind} '{name}'")
    return set(bones)


def draw_part(svg, name, origin):
    """The part alone, trimmed, with its pivot on the figure's origin; None if it draws nothing."""
    (detail,) = svg.numbers("data-detail", 1, (DETAIL,))
    margin = math.ceil(MARGIN * max(svg.width, svg.height))
    width, height = (math.ceil((side + 2 * margin) * detail) for side in (svg.width, svg.height))
    root = copy.copy(svg.root)
    root.attrib = {**root.attrib, "width": str(width), "height": str(height)}
    root.set("viewBox", f"{-margin} {-margin} {width / detail} {height / detail}")
    # The other parts are kept as definitions, which this one may refer to.
    others = ElementTree.SubElement(root, f"{{{NAMESPACE}}}defs")
    for group in root.findall(GROUP):
        if group.get("id") != name:
            root.remove(group)
            others.append(group)
    image = rasterise(svg.source, ElementTree.tostring(root), width, height)
    if not (box := image.getchannel("A").getbbox()):
        return None
    # A clear pixel all round keeps the edge smooth when the part turns.
    left, top = box[0] - 1, box[1] - 1
    image = image.crop((left, top, box[2] + 1, box[3] + 1))
    pivot = (origin[0] + margin - left / detail, origin[1] + margin - top / detail)
    return Sprite(f"{svg.source.stem}/{name}", image, (image.width / detail, image.height / detail), pivot)


def convert(source, folder):
    svg = Svg(source)
    origin = svg.numbers("data-pivot", 2)

    def point(group, attribute):
        """From the feet, with y up."""
        x, y = svg.numbers(attribute, 2, element=group)
        return [round(x - origin[0], 2), round(origin[1] - y, 2)]

    joints, parts, markers, sprites = {}, [], [], []
    for group in svg.root.findall(GROUP):
        entry = {"name": group.get("id"), "bone": group.get("data-bone", "")}
        if "data-pivot" in group.attrib:
            joints.setdefault(entry["bone"], point(group, "data-pivot"))
        if "data-marker" in group.attrib:
            markers.append({**entry, "at": point(group, "data-marker")})
        elif sprite := draw_part(svg, entry["name"], origin):
            sprites.append(sprite)
            skins, hidden = group.get("data-skin", "").split(), group.get("data-hidden") == "true"
            parts.append({**entry, "skins": skins, "hidden": hidden})

    write_atlas(sprites, source.stem, folder)
    figure = {"rig": svg.root.get("data-rig"), "skin": svg.root.get("data-skin", "")}
    figure |= {"joints": joints, "parts": parts, "markers": markers}
    (folder / f"{source.stem}.json").write_text(json.dumps(figure, separators=(",", ":")))
