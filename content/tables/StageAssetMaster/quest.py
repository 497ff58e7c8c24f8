"""Each cavern as the scene of a quest."""

import descent
import quest_plan as plan


def rows():
    for cavern in descent.CAVERNS:
        yield dict(
            group_id=plan.FIRST_SCENERY_GROUP + cavern.scenery,
            stage_min=1,
            stage_max=plan.FLOORS,
            bg_sprite=f"bg{cavern.scenery}",
            ground_sprite=f"ground{cavern.scenery}",
            bgm=plan.MUSIC,
        )
