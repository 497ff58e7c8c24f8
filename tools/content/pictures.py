"""Rasterises SVG pictures, and packs them into pages with an index."""

import io
import math
import subprocess
from dataclasses import dataclass

from PIL import Image

import cache
from sources import SourceError, Svg

INDEX = "sprites.tsv"
DETAIL = 2  # pixels per canvas unit
BACKDROP_DETAIL = 1.25
BACKDROP_AREA = 640 * 640
ATLAS_LIMIT = 256  # in canvas units: a picture with a longer side has a page to itself, loaded only when it is shown
PAGE_SIDE = 2048
PADDING = 2


@dataclass
class Sprite:
    name: str
    image: Image.Image
    size: tuple
    pivot: tuple
    slice: tuple = (0, 0, 0, 0)


def rasterise(source, markup, width, height):
    command = ["rsvg-convert", "-w", str(width), "-h", str(height)]
    done = subprocess.run(command, input=markup, capture_output=True)
    if done.returncode != 0:
        raise SourceError(f"{source}:1: {done.stderr.decode().strip()}")
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def draw(svg, usual_detail):
    (detail,) = svg.numbers("data-detail", 1, (usual_detail,))
    return rasterise(svg.source, svg.source.read_bytes(), round(svg.width * detail), round(svg.height * detail))


def paste_padded(page, image, x, y):
    """Repeats the outermost pixels into the padding, so that a stretched sprite takes nothing from the next one."""
    for distance in range(PADDING, 0, -1):
        for across, down in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1)):
            page.paste(image, (x + across * distance, y + down * distance))
    page.paste(image, (x, y))


def shelve(sprites):
    """Lays sprites out in rows, the tallest first. Returns a list of (sprite, x, y) for each page."""
    cells = [(sprite, *(side + 2 * PADDING for side in sprite.image.size)) for sprite in sprites]
    square_side = math.ceil(1.15 * math.sqrt(sum(width * height for _, width, height in cells)))
    page_width = max([min(square_side, PAGE_SIDE), *(width for _, width, _ in cells)])
    pages, x, top, bottom = [], 0, 0, 0
    for sprite, width, height in sorted(cells, key=lambda cell: -cell[2]):
        if x + width > page_width:
            x, top = 0, bottom
        if not pages or top + height > max(PAGE_SIDE, height):
            pages.append([])
            x = top = bottom = 0
        pages[-1].append((sprite, x + PADDING, top + PADDING))
        x, bottom = x + width, max(bottom, top + height)
    return pages


def index_line(sprite, page, x, y):
    numbers = (x, y, *sprite.image.size, *sprite.size, *sprite.pivot, *sprite.slice)
    return "\t".join([sprite.name, page, *(f"{number:g}" for number in numbers)]) + "\n"


def write_atlas(sprites, stem, folder):
    lines = []
    for number, places in enumerate(shelve(sprites)):
        width = max(x + sprite.image.width for sprite, x, _ in places) + PADDING
        height = max(y + sprite.image.height for sprite, _, y in places) + PADDING
        page, page_name = Image.new("RGBA", (width, height)), f"{stem}.{number}.png"
        for sprite, x, y in places:
            paste_padded(page, sprite.image, x, y)
            lines.append(index_line(sprite, page_name, x, y))
        page.save(folder / page_name)
    (folder / INDEX).write_text("".join(lines), encoding="utf-8")


def fits_atlas(source):
    svg = Svg(source)
    return max(svg.width, svg.height) <= ATLAS_LIMIT


def load_sprite(source):
    """The raster is cached by itself, so that one changed picture does not redraw its whole atlas."""
    svg = Svg(source)
    detail = BACKDROP_DETAIL if svg.width * svg.height >= BACKDROP_AREA else DETAIL
    entry = cache.key("raster", [source, __file__])
    raster = cache.fetch(entry, lambda folder: draw(svg, detail).save(folder / "raster.png", compress_level=1))
    pivot = svg.numbers("data-pivot", 2, (svg.width / 2, svg.height / 2))
    borders = svg.numbers("data-slice", 4, (0, 0, 0, 0))
    return Sprite(source.stem, Image.open(raster / "raster.png").copy(), (svg.width, svg.height), pivot, borders)


def convert_atlas(sources, folder):
    write_atlas([load_sprite(source) for source in sources], "atlas", folder)


def convert_large(source, folder):
    sprite, page_name = load_sprite(source), f"{source.stem}.png"
    sprite.image.save(folder / page_name)
    (folder / INDEX).write_text(index_line(sprite, page_name, 0, 0), encoding="utf-8")


def convert_plain(source, folder):
    """A PNG of the picture's natural size, for the server to hand out."""
    draw(Svg(source), 1).save(folder / f"{source.stem}.png")
