"""The caverns along the default dungeon's route."""

import descent


def rows():
    for block in descent.blocks():
        yield dict(
            group_id=descent.GROUP,
            stage_min=block.first_stage,
            stage_max=block.boss_stage,
            bg_sprite=f"bg{block.cavern.scenery}",
            ground_sprite=f"ground{block.cavern.scenery}",
            bgm=block.cavern.music,
        )
