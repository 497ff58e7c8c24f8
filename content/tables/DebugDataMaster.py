"""The developers' save states. Each is strong enough for its next bosses. See docs/debug.md."""

import csv
from pathlib import Path

from descent import STAGES_PER_BLOCK, coin_value

SERVANT_FRAMES = 7
MATERIALS = (1, 2, 3, 4, 5)
FIRST_USER_ID = 900_000_001
# The last stage of a pop-up that never stops being due.
FOREVER = 9999


def lasting_dialogs():
    """The pop-ups of a stage's start that stay due for ever, by the stage from which they are. The game counts those
    that lie wholly behind the best stage as seen by itself; these a set marks, or each would come in turn."""
    with open(Path(__file__).with_name("SpecialDialogMaster.csv"), encoding="utf-8", newline="") as file:
        rows = list(csv.DictReader(file))
    return {
        row["id"]: int(row["stage_min"])
        for row in rows
        if row["timing_type"] == "STAGE_START" and int(row["stage_max"]) >= FOREVER
    }


# Servants and artifacts are listed in the order in which they are equipped.
SETS = {
    "early": dict(
        stage=60, rebirths=1, days=1, attack=60, wealth=1,
        servants=(2, 4, 5), servant_lv=10, artifacts=(1, 2), artifact_frames=2, artifact_lv=3,
    ),
    "mid": dict(
        stage=500, rebirths=15, days=14, attack=510, wealth=10,
        servants=(1, 13, 18, 3, 14, 15, 16, 2, 4, 5, 6, 7, 8, 9, 10), servant_lv=66,
        artifacts=range(12, 0, -1), artifact_frames=8, artifact_lv=15,
    ),
    "late": dict(
        stage=1100, rebirths=60, days=90, attack=1140, wealth=100,
        servants=(1, 21, 22, 23, 24, 13, 18, 19, 20, *range(2, 13), *range(14, 18)), servant_lv=90,
        artifacts=range(20, 0, -1), artifact_frames=10, artifact_lv=40,
    ),
}  # fmt: skip
# Those outside the deck stay below every rarity's highest level.
BENCH_SERVANT_LV = 30
BENCH_ARTIFACT_LV = 10


def owned(kind, ids, frames, level, bench_level):
    for frame, id in enumerate(ids):
        yield dict(type=kind, id=id, value=level if frame < frames else bench_level)
        if frame < frames:
            yield dict(type=f"{kind}_deck", id=id, value=frame)


def values(stage, rebirths, days, attack, wealth, servants, servant_lv, artifacts, artifact_frames, artifact_lv):
    plain = dict(
        max_stage=stage,
        stage=stage,
        prestage=rebirths,
        player_attack=attack,
        play_days=days,
        money=100 * coin_value(stage // STAGES_PER_BLOCK),
        crystal=300 * wealth,
        relic=200 * wealth**2,
        god_juice=5 * wealth,
        god_ball=30 * wealth,
        vip_pt=10 * (wealth - 1),
    )
    yield from (dict(type=type, value=value) for type, value in plain.items())
    yield dict(type="play_data", sub_type="LOGIN", value=days)
    yield dict(type="play_data", sub_type="PLAY_SEC", value=days * 3600)
    yield from owned("servant", servants, SERVANT_FRAMES, servant_lv, BENCH_SERVANT_LV)
    yield from owned("artifact", artifacts, artifact_frames, artifact_lv, BENCH_ARTIFACT_LV)
    yield from (dict(type="material", id=id, value=5 * wealth) for id in MATERIALS)
    yield from (dict(type="dialog_seen", sub_type=id) for id, due in lasting_dialogs().items() if due <= stage + 1)


def rows():
    blank = dict(set_name="", type="", sub_type="", id=0, value=0)
    for user_id, (name, save) in enumerate(SETS.items(), FIRST_USER_ID):
        yield blank | dict(set_name=name, type="user_id", value=user_id)
        yield from (blank | row for row in values(**save))
