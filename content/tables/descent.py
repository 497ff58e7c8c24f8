"""The pacing and the route of the default dungeon, which several generators share. See docs/descent.md.

A block is ten stages: nine ordinary enemies and a boss. Blocks and attack levels count from 1.
"""

from fractions import Fraction
from typing import NamedTuple

GROUP = 1
STAGES_PER_BLOCK = 10
BLOCKS = 200
LAST_STAGE = BLOCKS * STAGES_PER_BLOCK

# Coins. NORMAL_COINS must agree with EnemyMaster.csv.
NORMAL_COINS = 3
BOSS_COINS = 10
FIRST_COIN_VALUE = 2
COIN_GROWTH_PER_BLOCK = 4

# Attack levels. Ten levels cost about four times the ten before, so a block pays for ten.
ATTACK_LEVELS = 2200
FIRST_ATTACK = 10
ATTACK_GROWTH = Fraction("1.07")
FIRST_COST = 3
COST_GROWTH = Fraction("1.149")
LIMIT_BREAK_EVERY = 10
LIMIT_BREAK_GROWTH = Fraction("1.5")

# The difficulty: how many plain hits each boss takes.
OPENING_HITS = (80, 115, 150, 185, 230, 340)
# Up to which stage the hits grow by what factor per boss. The steep stretch to 100 is the wall that ends the first run,
# twenty to forty minutes in; see docs/balance.md.
HIT_GROWTH = ((100, "1.6"), (300, "1.2"), (600, "1.1"), (800, "1.06"), (LAST_STAGE, "1.03"))


class Cavern(NamedTuple):
    scenery: int
    music: str
    monsters: tuple
    bosses: tuple
    stray: str  # wanders in from another cavern


CAVERNS = (
    Cavern(1, "stage_1", ("normal", "bat"), ("duchess",), "snail"),
    Cavern(2, "stage_3", ("shroom", "snail"), ("gloomcap", "thornmaw"), "moth"),
    Cavern(3, "stage_4", ("crab", "moth"), ("golem", "spider"), "bat"),
    Cavern(4, "stage_2", ("jelly", "axolotl"), ("angler", "kraken"), "crab"),
    Cavern(5, "stage_1", ("mole", "keg"), ("excavator",), "bat"),
    Cavern(6, "stage_5", ("cinder", "keg"), ("dragon",), "normal"),
    Cavern(7, "stage_4", ("tome", "penguin"), ("yeti", "archivist"), "normal"),
    Cavern(8, "stage_2", ("comet", "jelly"), ("eclipse",), "moth"),
)


class Block(NamedTuple):
    number: int
    cavern: Cavern
    boss: str

    @property
    def first_stage(self):
        return self.boss_stage - STAGES_PER_BLOCK + 1

    @property
    def boss_stage(self):
        return self.number * STAGES_PER_BLOCK


def blocks():
    """The first tour passes each cavern in one block; later tours stay for each of its bosses."""
    route = [(cavern, cavern.bosses[0]) for cavern in CAVERNS]
    while len(route) < BLOCKS:
        route += [(cavern, boss) for cavern in CAVERNS for boss in cavern.bosses]
    return [Block(number, *stop) for number, stop in enumerate(route[:BLOCKS], 1)]


def tidy(number):
    """A whole number of at most three significant digits."""
    whole = round(number)
    return round(whole, min(0, 3 - len(str(whole))))


def is_limit_break(level):
    return (level + 1) % LIMIT_BREAK_EVERY == 0


def attack_levels():
    """Yields each level with its attack and the cost of the next."""
    attack, cost = FIRST_ATTACK, Fraction(FIRST_COST)
    for level in range(1, ATTACK_LEVELS + 1):
        yield level, attack, tidy(cost)
        attack = max(attack + 1, tidy(attack * (LIMIT_BREAK_GROWTH if is_limit_break(level) else ATTACK_GROWTH)))
        cost = Fraction(round(cost * COST_GROWTH * 1000), 1000)


def coin_value(block_number):
    return tidy(FIRST_COIN_VALUE * COIN_GROWTH_PER_BLOCK ** (block_number - 1))


def attack_at_bosses():
    """Yields, boss by boss, the attack of a player without bonuses who spends every coin on levels."""
    levels = attack_levels()
    _, attack, cost = next(levels)
    money = 0
    for number in range(1, BLOCKS + 1):
        money += (STAGES_PER_BLOCK - 1) * NORMAL_COINS * coin_value(number)
        while money >= cost:
            money -= cost
            _, attack, cost = next(levels)
        yield attack
        money += BOSS_COINS * coin_value(number)


def boss_hits():
    hits = list(OPENING_HITS)
    for block in blocks()[len(hits) :]:
        growth = next(Fraction(growth) for last_stage, growth in HIT_GROWTH if block.boss_stage <= last_stage)
        hits.append(round(hits[-1] * growth))
    return hits
