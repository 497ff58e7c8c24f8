"""The dungeons of the quests, which several generators share. See docs/quests.md."""

from typing import NamedTuple

import descent

MUSIC = "quest"
FIRST_SCENERY_GROUP = 1100

# A normal quest's levels: the stage that each suits, and the share of that stage's boss that its bosses come to. A
# quest starts without coins and skills, so its strength is the servants' and artifacts', which the relics of each
# rebirth raise by steps: the shares are those that a scripted player beats with a few seconds left near that stage
# (docs/balance.md). The first rebirths lift it most, so the early levels ask for more than a whole boss.
LEVELS = ((60, 1.5), (100, 1.05), (150, 1.4), (300, 0.45), (600, 0.35))
BOSS_SHARES = (0.2, 0.3, 0.5)
LIMIT_SEC = 30

# A player who has just reached the hard quests can, in a whole run, beat a floor as high as ENTRY_FLOOR.
FLOORS = 100
FLOOR_GROWTH = 1.22
ENTRY_STAGE = 300
ENTRY_FLOOR = 25
ENTRY_SHARE = 0.9
KEEPER_EVERY = 10
FLOOR_GROUP = 1200


class Normal(NamedTuple):
    id: int
    cavern: int
    bosses: tuple
    rewards: dict  # by type and argument, the count at each level

    def dungeon(self, level):
        return 1100 + self.id * 10 + level

    def bundle(self, level):
        return 45100 + self.id * 10 + level


class Hard(NamedTuple):
    id: int
    keeper: str

    @property
    def cavern(self):
        return next(cavern for cavern in descent.CAVERNS if self.keeper in cavern.bosses)

    @property
    def dungeon(self):
        return 1100 + self.id


def material(number):
    return "MATERIAL", number


RELICS = ("RELIC", 0)
GOD_BALLS = ("GOD_BALL", 0)

NORMAL = (
    Normal(1, 1, ("gloomcap", "golem", "duchess"), {material(1): (8, 12, 16, 24, 36), RELICS: (30, 100, 200, 700, 2500)}),
    Normal(2, 5, ("spider", "golem", "excavator"), {material(2): (6, 9, 13, 20, 30), material(1): (2, 3, 5, 8, 12)}),
    Normal(3, 3, ("thornmaw", "spider", "golem"), {material(3): (4, 6, 9, 15, 24), material(2): (2, 3, 4, 6, 10)}),
    Normal(4, 6, ("duchess", "excavator", "dragon"), {material(4): (2, 4, 6, 10, 16), material(5): (0, 1, 2, 4, 7)}),
    Normal(5, 4, ("thornmaw", "angler", "kraken"), {material(51): (1, 1, 2, 3, 5), GOD_BALLS: (2, 4, 6, 9, 12)}),
    Normal(6, 7, ("yeti", "archivist", "eclipse"), {material(52): (1, 1, 2, 2, 4), GOD_BALLS: (2, 4, 6, 9, 12)}),
)

# From January to December.
KEEPERS = "yeti duchess gloomcap thornmaw excavator angler kraken dragon golem spider archivist eclipse".split()
HARD = tuple(Hard(100 + month, keeper) for month, keeper in enumerate(KEEPERS, 1))


def normal_levels():
    """Yields every normal quest with each level's number, suited stage and share."""
    for quest in NORMAL:
        for level, (stage, share) in enumerate(LEVELS, 1):
            yield quest, level, stage, share


def damage_at(stage):
    """What a player who can just beat that stage's boss deals in its time, at the attack that quests start with."""
    return descent.FIRST_ATTACK * descent.boss_hits()[stage // descent.STAGES_PER_BLOCK - 1]
