#!/usr/bin/python3
"""Draws the curves that lanterndeep-balance prints, as an SVG: best stage against hours of active play, a line a seed.
It also prints the milestones of each seed as a Markdown table (for a run that stopped short of stage 1000, the hours
that it would take if the climb kept the pace of its last two hours), and the walls: the rebirths that followed one
another within a block of best stages.

    build/lanterndeep-balance --seed 1 --hours 40 --until-stage 1000 > seed1.txt   (and so on)
    bench/balance/plot.py seed1.txt seed2.txt seed3.txt docs/balance.svg
"""

import math
import sys
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 1200, 720
LEFT, RIGHT, TOP, BOTTOM = 110, 40, 70, 90
SEED_COLOURS = ["#ffc457", "#78c8ff", "#ff6fa8"]
GRID, INK, PAPER, GOAL = "#463e64", "#ebe6fa", "#1c162e", "#27c98b"
# The milestones that the curve must pass: (stage, at most so many hours of active play, label).
TARGETS = [(10, 3 / 60, "first boss < 3 min"), (150, 2, "stage 150 < 2 h"), (300, 6, "stage 300 < 6 h"),
           (1000, 30, "stage 1000 < 30 h")]


def read(path):
    points = []
    with open(path) as lines:
        for line in lines:
            if line.startswith("curve,"):
                _, seed, minutes, _days, best, prestiges = line.strip().split(",")
                points.append((int(seed), float(minutes) / 60, int(best), int(prestiges)))
    return points


MILESTONES = ["the first boss", "the first servant", "the first prestige", "stage 150", "stage 300", "stage 1000"]
PROJECTION_HOURS = 2
BLOCK = 10


def milestones(path):
    reached = {}
    with open(path) as lines:
        for line in lines:
            words = line.strip().split(" reached ")
            if len(words) == 2 and words[1].endswith(" min"):
                name, minutes = words[1][: -len(" min")].rsplit(" after ", 1)
                reached[name] = float(minutes)
    return reached


def projection(curve):
    """Hours of active play to stage 1000, at the pace of the last hours."""
    curve = sorted(curve)
    end_hours, end_best = curve[-1][0], max(best for _, best, _ in curve)
    start = [best for hours, best, _ in curve if hours <= end_hours - PROJECTION_HOURS]
    if not start or end_best <= max(start):
        return None
    pace = (end_best - max(start)) / PROJECTION_HOURS
    return end_hours + (1000 - end_best) / pace


def shown(name, reached, curve):
    if name not in reached:
        if name != MILESTONES[-1]:
            return "not reached"
        hours = projection(curve)
        return f"{hours:.0f} h, projected" if hours else "no pace to project"
    return f"{reached[name]:.1f} min" if reached[name] < 300 else f"{reached[name] / 60:.1f} h"


def walls(curve):
    """The walls: rebirths that followed one another within a block of best stages, as (the first best stage, the last,
    how many rebirths)."""
    held, last_prestiges, best = [], 0, 0
    for _, stage, prestiges in sorted(curve):
        if prestiges > last_prestiges:
            if held and best - held[-1][0] < BLOCK:
                held[-1][1:] = [best, held[-1][2] + prestiges - last_prestiges]
            else:
                held.append([best, best, prestiges - last_prestiges])
            last_prestiges = prestiges
        best = max(best, stage)
    return [tuple(wall) for wall in held if wall[2] > 1]


def print_table(inputs, curves):
    print("| seed | " + " | ".join(MILESTONES) + " |")
    print("|---" * (len(MILESTONES) + 1) + "|")
    for path in inputs:
        reached = milestones(path)
        seed = int(next(line for line in open(path) if line.startswith("curve,")).split(",")[1])
        cells = [shown(name, reached, curves[seed]) for name in MILESTONES]
        print(f"| {seed} | " + " | ".join(cells) + " |")
    for seed, curve in sorted(curves.items()):
        prestiges = max(prestiges for _, _, prestiges in curve)
        held = ", ".join(f"{count} at {first}" + (f" to {last}" if last > first else "")
                         for first, last, count in walls(curve)) or "none"
        print(f"seed {seed}: {prestiges} rebirths; more than one within a block of best stages: {held}")


def main():
    *inputs, output = sys.argv[1:]
    curves = {}
    for path in inputs:
        for seed, hours, best, prestiges in read(path):
            curves.setdefault(seed, []).append((hours, best, prestiges))
    longest = max(hours for curve in curves.values() for hours, _, _ in curve)
    # Wide enough for the last milestone, so that every square can be seen beside the curves.
    most_hours = max(max(hours for _, hours, _ in TARGETS), math.ceil(longest))
    most_stage = max(400, math.ceil(max(best for curve in curves.values() for _, best, _ in curve) / 100) * 100)

    def at(hours, stage):
        # Hours on a square-root scale, so that the first minutes can be read beside the sixth hour.
        x = LEFT + (WIDTH - LEFT - RIGHT) * math.sqrt(hours / most_hours)
        y = HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * stage / most_stage
        return x, y

    def text(x, y, words, colour=INK, anchor="middle", size=18, weight="normal"):
        return (f'<text x="{x:.1f}" y="{y:.1f}" fill="{colour}" font-size="{size}" font-weight="{weight}" '
                f'text-anchor="{anchor}">{escape(words)}</text>')

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
             f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{PAPER}"/>']
    for hours in [0.25, 1, 2, 3, 4, 6, 8, 10, 15, 20, 30]:
        if hours > most_hours:
            continue
        x, _ = at(hours, 0)
        parts.append(f'<line x1="{x:.1f}" y1="{TOP}" x2="{x:.1f}" y2="{HEIGHT - BOTTOM}" stroke="{GRID}"/>')
        label = f"{hours * 60:.0f} min" if hours < 1 else f"{hours:g} h"
        parts.append(text(x, HEIGHT - BOTTOM + 28, label))
    for stage in range(0, most_stage + 1, 50):
        _, y = at(0, stage)
        parts.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{WIDTH - RIGHT}" y2="{y:.1f}" stroke="{GRID}"/>')
        parts.append(text(LEFT - 12, y + 6, str(stage), anchor="end"))
    for stage, hours, label in TARGETS:
        x, y = at(hours, stage)
        parts.append(f'<rect x="{x - 6:.1f}" y="{y - 6:.1f}" width="12" height="12" fill="none" stroke="{GOAL}" '
                     'stroke-width="3"/>')
        # Level with the square, to its right, where a curve that passes it has already climbed away; the last one
        # to its left, inside the plot.
        left = x > WIDTH - RIGHT - 200
        parts.append(text(x - 14 if left else x + 14, y + 6, label, colour=GOAL, anchor="end" if left else "start"))
    for index, (seed, curve) in enumerate(sorted(curves.items())):
        colour = SEED_COLOURS[index % len(SEED_COLOURS)]
        points, rebirths, best, last_prestiges = [], [], 0, 0
        for hours, stage, prestiges in sorted(curve):
            best = max(best, stage)
            points.append(at(hours, best))
            if prestiges > last_prestiges:
                rebirths.append(at(hours, best))
                last_prestiges = prestiges
        line = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        parts.append(f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="3"/>')
        parts += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{colour}"/>' for x, y in rebirths]
        parts.append(text(LEFT + 20, TOP + 24 + 26 * index, f"seed {seed}", colour=colour, anchor="start"))

    parts.append(text(WIDTH / 2, 40, "Best stage against active play, an hour a day", size=24, weight="bold"))
    parts.append(text(WIDTH / 2, HEIGHT - 25, "active play (square-root scale); dots: rebirths; squares: the "
                      "milestones to pass"))
    parts.append("</svg>")
    with open(output, "w") as svg:
        svg.write("\n".join(parts) + "\n")
    print_table(inputs, curves)


if __name__ == "__main__":
    main()
