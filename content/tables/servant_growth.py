"""How servants grow with the relics spent on them. All share one level table. See docs/servants.md."""

from descent import tidy

LEVELS = 100

ATTACK_GROWTH = 1.105
LIMIT_BREAK_GROWTH = 1.25

# The relics of a step are (FLAT_COST + SQUARE_COST * level ** 2) * COST_GROWTH ** level.
FLAT_COST = 3
SQUARE_COST = 0.15
COST_GROWTH = 1.02
FIRST_COST_BUNDLE = 21001

# The steps from these levels never fail, and take materials too: {material id: count}.
LIMIT_BREAKS = {20: {1: 5}, 40: {1: 10, 2: 8}, 60: {3: 10, 4: 3}, 80: {4: 10, 5: 3}}

LAST_SURE_LEVEL = 10
LEVELS_PER_FIVE_PERCENT = 5
LEAST_SUCCESS = 30


def cost_bundle(level):
    return FIRST_COST_BUNDLE + level - 1


def relics(level):
    return tidy((FLAT_COST + SQUARE_COST * level**2) * COST_GROWTH**level)


def attack(level):
    breaks = sum(1 for start in LIMIT_BREAKS if start < level)
    return f"{float(f'{ATTACK_GROWTH ** (level - 1) * LIMIT_BREAK_GROWTH**breaks:.3g}'):g}"


def success(level):
    if level <= LAST_SURE_LEVEL or level in LIMIT_BREAKS:
        return 100
    return max(LEAST_SUCCESS, 95 - 5 * ((level - LAST_SURE_LEVEL - 1) // LEVELS_PER_FIVE_PERCENT))
