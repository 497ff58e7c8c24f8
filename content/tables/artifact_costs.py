"""The level-up steps of artifacts: a cost table per rarity, paid in materials."""

from collections import namedtuple

FIRST_BUNDLE_ID = 27000
MAX_LEVELS = {1: 20, 2: 30, 3: 40, 4: 50, 5: 50}

# A material joins the cost at its first level, and one more is asked for every so many levels after it.
Ingredient = namedtuple("Ingredient", "material_id first_level last_level levels_per_piece")
INGREDIENTS = [
    Ingredient(1, 1, 19, 1),
    Ingredient(2, 6, 29, 2),
    Ingredient(3, 15, 39, 3),
    Ingredient(4, 25, 49, 4),
    Ingredient(5, 40, 49, 5),
]
EXTRA_COST_PER_RARITY = 0.25

# The first steps are certain; from there the chance falls, five percent at a time.
CERTAIN_STEPS = 4
LEVELS_PER_DROP = 2.5
LOWEST_PERCENT = 20

Step = namedtuple("Step", "rarity level bundle_id success_percent materials")


def steps():
    for rarity, max_level in MAX_LEVELS.items():
        scale = 1 + EXTRA_COST_PER_RARITY * (rarity - 1)
        for level in range(1, max_level):
            drops = 0 if level <= CERTAIN_STEPS else 1 + int((level - CERTAIN_STEPS) / LEVELS_PER_DROP)
            materials = {
                item.material_id: round(scale * (1 + (level - item.first_level) // item.levels_per_piece))
                for item in INGREDIENTS
                if item.first_level <= level <= item.last_level
            }
            percent = max(100 - 5 * drops, LOWEST_PERCENT)
            yield Step(rarity, level, FIRST_BUNDLE_ID + 100 * rarity + level, percent, materials)
