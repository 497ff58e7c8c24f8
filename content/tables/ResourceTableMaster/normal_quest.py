"""What each level of a normal quest pays."""

import quest_plan as plan


def rows():
    for quest, level, _, _ in plan.normal_levels():
        for (kind, argument), counts in quest.rewards.items():
            if count := counts[level - 1]:
                yield dict(
                    resource_table_id=quest.bundle(level), resource_type=kind, resource_type_arg=argument, count=count
                )
