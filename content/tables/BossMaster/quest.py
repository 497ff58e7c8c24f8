"""The bosses of the normal quests, and the floors that all hard quests share."""

import descent
import quest_plan as plan


def rows():
    for quest, level, suited_stage, share in plan.normal_levels():
        for stage, (boss, boss_share) in enumerate(zip(quest.bosses, plan.BOSS_SHARES), 1):
            yield dict(
                group_id=quest.dungeon(level),
                stage=stage,
                boss_name_key=f"BOSS_NAME_{boss.upper()}",
                prefab=f"boss_{boss}",
                hp=descent.tidy(plan.damage_at(suited_stage) * share * boss_share),
                limit_sec=plan.LIMIT_SEC,
                bgm=plan.MUSIC,
                money_per_coin=1,
            )

    # A floor holds an ordinary enemy, which takes only its HP from here.
    entry_hp = plan.damage_at(plan.ENTRY_STAGE) * plan.ENTRY_SHARE
    for floor in range(1, plan.FLOORS + 1):
        hp = descent.tidy(entry_hp * plan.FLOOR_GROWTH ** (floor - plan.ENTRY_FLOOR))
        yield dict(group_id=plan.FLOOR_GROUP, stage=floor, hp=hp, limit_sec=plan.LIMIT_SEC, enemy_hp=1, money_per_coin=1)
