"""The pools of gacha_lineup.py."""

from gacha_lineup import FEATURED, FEATURED_WEIGHT, POOLS, WEIGHT


def rows():
    for pool, items in sorted(POOLS.items()):
        for kind, item in items:
            weight = FEATURED_WEIGHT if (kind, item) in FEATURED.get(pool, []) else WEIGHT
            yield {"gacha_contents_id": pool, "contents_type": kind, "contents_id": item, "weight": weight}
