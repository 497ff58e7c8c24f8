"""What each artifact level costs."""

import artifact_costs


def rows():
    for step in artifact_costs.steps():
        for material, count in step.materials.items():
            yield dict(resource_table_id=step.bundle_id, resource_type="MATERIAL", resource_type_arg=material, count=count)
