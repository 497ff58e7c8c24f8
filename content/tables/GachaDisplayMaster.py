"""The banners' pickups, from gacha_lineup.py."""

from gacha_lineup import FEATURED, SHOWN

# The gachas whose display_type is "all", and how small their two pickups must be to stand side by side.
SIDE_BY_SIDE, SIDE_BY_SIDE_SCALE = (201, 202, 203), 0.78


def rows():
    for gacha, items in sorted({**SHOWN, **FEATURED}.items()):
        scale = SIDE_BY_SIDE_SCALE if gacha in SIDE_BY_SIDE else 1
        for kind, item in items:
            yield {"gacha_id": gacha, "display_type": kind, "display_type_id": item, "scale": scale}
