"""The levels of the quests."""

import quest_plan as plan


def rows():
    for quest, level, suited_stage, _ in plan.normal_levels():
        yield dict(
            quest_id=quest.id,
            level=level,
            disp_level=suited_stage,
            dungeon_id=quest.dungeon(level),
            reward_resource_table_id=quest.bundle(level),
        )
    for quest in plan.HARD:
        yield dict(quest_id=quest.id, level=1, dungeon_id=quest.dungeon)
