"""The servants' level table."""

import servant_growth as growth


def rows():
    for level in range(1, growth.LEVELS + 1):
        yield {
            "base_id": 1,
            "lv": level,
            "attack": growth.attack(level),
            "resource_table_id": growth.cost_bundle(level),
            "is_limit_break": int(level in growth.LIMIT_BREAKS),
            "success_per": growth.success(level),
        }
