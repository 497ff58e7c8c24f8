"""What a charm's levels cost in medals."""

# By table: the top level, the price of the charm itself, and how much dearer each level is than the one before.
LADDERS = {1: (30, 10, 5), 2: (10, 30, 30)}
# The attention mark goes by the cost of the current row even at the top, so that row's is out of reach.
TOP_COST = 999_999_999


def rows():
    for table, (top, first_cost, step) in LADDERS.items():
        for level in range(top):
            yield dict(lv_table_id=table, lv=level, cost=first_cost + step * level)
        yield dict(lv_table_id=table, lv=top, cost=TOP_COST)
