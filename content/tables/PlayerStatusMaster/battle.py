"""The player's levels. Only attack is bought; its curve is set in descent.py."""

import descent

CRITICAL_PERCENT = 300


def rows():
    for level, attack, cost in descent.attack_levels():
        leap = descent.is_limit_break(level)
        yield dict(type="attack", lv=level, value=attack, cost=cost, is_limit_break=leap, is_multiple_text=leap)
    yield dict(type="critical", lv=1, value=CRITICAL_PERCENT)
    yield dict(type="money", lv=1, value=1)
