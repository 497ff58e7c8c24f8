"""The crystals that extra success percent costs. Each step is a little dearer than the one before."""

STEP = 5
FIRST_STEP_COST = {"SERVANT": 3, "ARTIFACT": 2}
STEPS_PER_RISE = 4


def rows():
    for kind, first_cost in FIRST_STEP_COST.items():
        cost = 0
        for index, percent in enumerate(range(STEP, 101, STEP)):
            cost += first_cost + index // STEPS_PER_RISE
            yield dict(type=kind, percent=percent, cost=cost)
