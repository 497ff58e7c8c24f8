"""How strong a wanted enemy of each rank is, and what it scores. See docs/bounties.md."""

from fractions import Fraction

import descent

GROUP = 1
LAST_RANK = 30
FIRST_HP = 900_000
HP_GROWTH = Fraction("1.75")
FIRST_POINTS = 10
POINTS_PER_RANK = 4


def rows():
    for rank in range(LAST_RANK + 1):
        yield dict(
            group_id=GROUP,
            hp=descent.tidy(FIRST_HP * HP_GROWTH**rank),
            rank=rank,
            base_point=FIRST_POINTS + POINTS_PER_RANK * rank,
        )
