"""A dungeon for each level of a normal quest, and for each hard quest."""

import descent
import quest_plan as plan


def dungeon(number, stages, bosses, scenery, looks):
    return dict(
        dungeon_id=number,
        enemy_name_key="DUNGEON_ENEMY_NAME_QUEST",
        max_stage=stages,
        prestage_available_stage=stages + 1,
        boss_group_id=bosses,
        skill_random_group_id=descent.GROUP,
        stage_asset_group_id=plan.FIRST_SCENERY_GROUP + scenery,
        enemy_asset_group_id=looks,
    )


def rows():
    for quest, level, _, _ in plan.normal_levels():
        yield dungeon(quest.dungeon(level), len(quest.bosses), quest.dungeon(level), quest.cavern, descent.GROUP)
    for quest in plan.HARD:
        yield dungeon(quest.dungeon, plan.FLOORS, plan.FLOOR_GROUP, quest.cavern.scenery, quest.dungeon)
