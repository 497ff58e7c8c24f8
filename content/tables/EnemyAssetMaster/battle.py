"""Who lives where in the default dungeon, and the looks that events can bring."""

import descent

NATIVE_WEIGHT = 5
STRAY_WEIGHT = 2
WANDERERS = {"gold": ("mimic", "toad"), "metal": ("beetle", "helm"), "rare": ("hare",)}
FESTIVAL_GROUP = 2


def look(kind, monster, first_stage=1, last_stage=descent.LAST_STAGE, weight=1, group=descent.GROUP):
    return dict(
        group_id=group,
        enemy_type=kind,
        stage_min=first_stage,
        stage_max=last_stage,
        prefab=f"enemy_{monster}",
        weight=weight,
    )


def rows():
    for block in descent.blocks():
        for monster in block.cavern.monsters:
            yield look("normal", monster, block.first_stage, block.boss_stage, NATIVE_WEIGHT)
        yield look("normal", block.cavern.stray, block.first_stage, block.boss_stage, STRAY_WEIGHT)
    for kind, monsters in WANDERERS.items():
        for monster in monsters:
            yield look(kind, monster)
    yield look("normal", "festival", group=FESTIVAL_GROUP)
