"""The poses and faces of the preview. Every servant's figure has the same ones."""

SERVANTS = 24
POSES = 3
FACES = 4


def rows():
    for servant in range(1, SERVANTS + 1):
        for kind, (name, count) in enumerate((("pose", POSES), ("face", FACES))):
            for number in range(1, count + 1):
                yield {"spine_name": f"servant_{servant}", "type": kind, "arg": f"{name}_{number}"}
