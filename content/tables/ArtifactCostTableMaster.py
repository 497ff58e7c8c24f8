"""The chance and the cost bundle of each artifact level."""

import artifact_costs


def rows():
    for step in artifact_costs.steps():
        yield dict(
            cost_table_id=step.rarity,
            lv=step.level,
            resource_table_id=step.bundle_id,
            success_per=step.success_percent,
        )
