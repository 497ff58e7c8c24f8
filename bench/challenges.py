#!/usr/bin/env python3
"""Prints how hard each quest level, hard quest floor and bounty rank is beside the descent's curve.

The yardstick is the descent's own: a player who can just beat the boss of stage S lands, at the attack of 10 that
quests and bounties start with, 10 times that boss's hits in 30 seconds. A challenge asks for a share of that. The
yardstick follows the curve but not the servants, who deal most of the damage in these modes and grow with the relics
of each rebirth rather than with the stage: the scripted player measured them at 1 to 3 times the yardstick up to stage
300, and less beyond. So a share says how a challenge moves when the curve changes; whether it can be won where it
opens is measured by lanterndeep-balance and summed up by bench/balance/modes.py (docs/balance.md).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "content/tables"))

import BountyRankMaster as bounty  # noqa: E402
import descent  # noqa: E402
import quest_plan as plan  # noqa: E402

HITS = descent.boss_hits()


def damage_at(stage):
    return descent.FIRST_ATTACK * HITS[max(stage // descent.STAGES_PER_BLOCK, 1) - 1]


print("| challenge | suits stage | HP to beat in 30 s | yardstick there | share |")
print("|---|---|---|---|---|")
# The six normal quests share their levels' strength and differ only in bosses and rewards.
for quest, level, stage, share in plan.normal_levels():
    if quest.id != plan.NORMAL[0].id:
        continue
    hp = sum(descent.tidy(plan.damage_at(stage) * share * boss) for boss in plan.BOSS_SHARES)
    ratio = hp / damage_at(stage)
    print(f"| quest level {level} | {stage} | {hp:,} | {damage_at(stage):,} | {ratio:.2f} |")

# A hard quest's run lasts 60 seconds and goes on from the floor where the last one stopped; this is what one run from
# the first floor reaches.
entry_hp = plan.damage_at(plan.ENTRY_STAGE) * plan.ENTRY_SHARE
floor_hp = [descent.tidy(entry_hp * plan.FLOOR_GROWTH ** (f - plan.ENTRY_FLOOR)) for f in range(1, plan.FLOORS + 1)]
for stage in (plan.ENTRY_STAGE, 600, 1000, 2000):
    budget, floor = 2 * damage_at(stage), 0
    while floor < plan.FLOORS and budget >= floor_hp[floor]:
        budget -= floor_hp[floor]
        floor += 1
    hp = sum(floor_hp[: floor + 1])
    print(f"| hard quest, one run reaches floor {floor} | {stage} | {hp:,} to pass it | {2 * damage_at(stage):,} in 60 s "
          f"| {hp / (2 * damage_at(stage)):.2f} |")

BOUNTY_STAGE = 300
for rank in (0, 1, 5, 10, 20, bounty.LAST_RANK):
    hp = descent.tidy(bounty.FIRST_HP * bounty.HP_GROWTH**rank)
    stage = next((s for s in range(10, descent.LAST_STAGE + 1, 10) if damage_at(s) >= hp), descent.LAST_STAGE)
    ratio = hp / damage_at(BOUNTY_STAGE)
    print(f"| bounty rank {rank} | {stage} | {hp:,} | {damage_at(BOUNTY_STAGE):,} "
          f"at {BOUNTY_STAGE} | {ratio:.3g} |")
