#!/usr/bin/python3
"""Draws the curves that lanterndeep-balance prints: best stage against hours of active play, one line a seed.

    build/lanterndeep-balance --seed 1 --hours 30 > seed1.txt   (and so on)
    bench/balance/plot.py seed1.txt seed2.txt seed3.txt docs/balance.png
"""

import math
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 1200, 720
LEFT, RIGHT, TOP, BOTTOM = 110, 40, 70, 90
SEED_COLOURS = [(255, 196, 87), (120, 200, 255), (255, 111, 168)]
GRID, INK, PAPER = (70, 62, 100), (235, 230, 250), (28, 22, 46)
# The milestones that the curve must pass: (stage, at most so many hours of active play, label).
TARGETS = [(10, 3 / 60, "first boss < 3 min"), (150, 2, "stage 150 < 2 h"), (300, 6, "stage 300 < 6 h"),
           (1000, 30, "stage 1000 < 30 days at 1 h")]


def read(path):
    points = []
    with open(path) as lines:
        for line in lines:
            if line.startswith("curve,"):
                _, seed, minutes, _days, best, _prestiges = line.strip().split(",")
                points.append((int(seed), float(minutes) / 60, int(best)))
    return points


def main():
    *inputs, output = sys.argv[1:]
    curves = {}
    for path in inputs:
        for seed, hours, best in read(path):
            curves.setdefault(seed, []).append((hours, best))
    longest = max(hours for curve in curves.values() for hours, _ in curve)
    most_hours = max(6, math.ceil(longest))
    most_stage = 1200

    image = Image.new("RGB", (WIDTH, HEIGHT), PAPER)
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18)
    title = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 24)

    def at(hours, stage):
        # Hours on a square-root scale, so that the first minutes can be read beside the thirtieth hour.
        x = LEFT + (WIDTH - LEFT - RIGHT) * math.sqrt(hours / most_hours)
        y = HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * stage / most_stage
        return x, y

    for hours in [0.25, 1, 2, 4, 6, 10, 15, 20, 30]:
        if hours > most_hours:
            continue
        x, _ = at(hours, 0)
        draw.line([(x, TOP), (x, HEIGHT - BOTTOM)], fill=GRID)
        label = f"{hours * 60:.0f} min" if hours < 1 else f"{hours:g} h"
        draw.text((x, HEIGHT - BOTTOM + 10), label, font=font, fill=INK, anchor="ma")
    for stage in range(0, most_stage + 1, 200):
        _, y = at(0, stage)
        draw.line([(LEFT, y), (WIDTH - RIGHT, y)], fill=GRID)
        draw.text((LEFT - 12, y), str(stage), font=font, fill=INK, anchor="rm")
    for stage, hours, label in TARGETS:
        x, y = at(hours, stage)
        draw.rectangle([x - 6, y - 6, x + 6, y + 6], outline=(39, 201, 139), width=3)
        draw.text((x - 10, y - 10), label, font=font, fill=(39, 201, 139), anchor="rb")
    for index, (seed, curve) in enumerate(sorted(curves.items())):
        colour = SEED_COLOURS[index % len(SEED_COLOURS)]
        best = 0
        line = []
        for hours, stage in sorted(curve):
            best = max(best, stage)
            line.append(at(hours, best))
        draw.line(line, fill=colour, width=3)
        draw.text((LEFT + 20, TOP + 10 + 26 * index), f"seed {seed}", font=font, fill=colour)

    draw.text((WIDTH / 2, 20), "Best stage against active play, an hour a day", font=title, fill=INK, anchor="ma")
    draw.text((WIDTH / 2, HEIGHT - 35), "active play (square-root scale); squares: the milestones to pass", font=font,
              fill=INK, anchor="ma")
    image.save(output)


if __name__ == "__main__":
    main()
