"""The default dungeon's bosses.

A boss's HP is a number of plain hits by a player who has spent the run's coins on levels. That number is the
difficulty: a bare player lands about 230 within the time limit, and all beyond must come from bonuses.
"""

import descent

LIMIT_SEC = 30

# A normal enemy's share of the boss's HP. It is less once runs are repeated, so that they stay brisk.
# The very first enemies fall well within the balls that a new player is given.
FIRST_ENEMY_HP = 0.125
OPENING_ENEMY_HP = 0.375
ENEMY_HP = 0.25

# The prestige reward is RELIC_SCALE * block ** RELIC_POWER, and a boss drops a share of it.
RELIC_SCALE = 14
RELIC_POWER = 1.8
BOSS_RELIC_SHARE = 0.03
GREAT_BOSS_EVERY = 50
# From which stage on which drop table is used.
DROP_TABLES = ((20, 10001), (100, 10002), (300, 10003), (1000, 10004))
GREAT_BOSS_DROP_TABLE = 10005


def drop_table(stage):
    if stage % GREAT_BOSS_EVERY == 0:
        return GREAT_BOSS_DROP_TABLE
    return max((table for first_stage, table in DROP_TABLES if stage >= first_stage), default=0)


def rows():
    for block, attack, hits in zip(descent.blocks(), descent.attack_at_bosses(), descent.boss_hits()):
        stage = block.boss_stage
        opening = block.number <= len(descent.OPENING_HITS)
        relics = descent.tidy(RELIC_SCALE * block.number**RELIC_POWER)
        yield dict(
            group_id=descent.GROUP,
            stage=stage,
            boss_name_key=f"BOSS_NAME_{block.boss.upper()}",
            prefab=f"boss_{block.boss}",
            hp=descent.tidy(attack * hits),
            coin=descent.BOSS_COINS,
            relic=round(relics * BOSS_RELIC_SHARE),
            limit_sec=LIMIT_SEC,
            bgm="boss_2" if stage % GREAT_BOSS_EVERY == 0 or block.boss == "eclipse" else "boss_1",
            prestage_relic=relics,
            enemy_hp=FIRST_ENEMY_HP if block.number == 1 else OPENING_ENEMY_HP if opening else ENEMY_HP,
            drop_table_id=drop_table(stage),
            money_per_coin=descent.coin_value(block.number),
        )
