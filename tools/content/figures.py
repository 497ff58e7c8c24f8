"""Cuts a figure's SVG into one sprite per part, and writes the data that puts the parts together again."""

import copy
import json
import math
from xml.etree import ElementTree

from pictures import DETAIL, Sprite, rasterise, write_atlas
from sources import Svg

NAMESPACE = "http://www.w3.org/2000/svg"
GROUP = f"{{{NAMESPACE}}}g"
MARGIN = 0.3  # of the figure's longer side: a weapon or a flash may reach this far past its frame

ElementTree.register_namespace("", NAMESPACE)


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
