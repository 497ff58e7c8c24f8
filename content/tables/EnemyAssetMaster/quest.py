"""Who holds the floors of a hard quest: its cavern's monsters, and on every tenth its keeper."""

import quest_plan as plan


def look(quest, prefab, first, last):
    return dict(group_id=quest.dungeon, enemy_type="normal", stage_min=first, stage_max=last, prefab=prefab, weight=1)


def rows():
    for quest in plan.HARD:
        for floor in range(plan.KEEPER_EVERY, plan.FLOORS + 1, plan.KEEPER_EVERY):
            for monster in (*quest.cavern.monsters, quest.cavern.stray):
                yield look(quest, f"enemy_{monster}", floor - plan.KEEPER_EVERY + 1, floor - 1)
            yield look(quest, f"boss_{quest.keeper}", floor, floor)
