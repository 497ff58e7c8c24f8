"""What each step of the servants' level table costs."""

import servant_growth as growth


def rows():
    for level in range(1, growth.LEVELS + 1):
        costs = [("RELIC", 0, growth.relics(level))]
        costs += [("MATERIAL", *material) for material in growth.LIMIT_BREAKS.get(level, {}).items()]
        for kind, which, count in costs:
            yield {
                "resource_table_id": growth.cost_bundle(level),
                "resource_type": kind,
                "resource_type_arg": which,
                "count": count,
            }
