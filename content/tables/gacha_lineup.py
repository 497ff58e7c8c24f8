"""What each gacha features and holds. A pool has the id of the gacha that it was made for."""

SERVANTS = [("servant", i) for i in range(1, 25)]
# The two that follow these are kept for the bounty and champion gachas.
ARTIFACTS = [("artifact", i) for i in range(1, 19)]
CROWN, FIRST_LANTERN = ("artifact", 19), ("artifact", 20)

WEIGHT, FEATURED_WEIGHT = 1, 5


def servants(*ids):
    return [("servant", i) for i in ids]


def artifacts(*ids):
    return [("artifact", i) for i in ids]


# Shown on the banner, and no likelier for it.
SHOWN = {
    1: servants(3, 14, 15, 16, 17),
    2: servants(1, 22, 23, 21, 24) + artifacts(18),
    3: servants(24, 21, 1),
    11: servants(13, 18, 19, 20),
    21: servants(22, 1, 21, 23, 24),
    22: artifacts(18, 14, 15, 16, 17),
    1234: servants(20, 13, 18, 19),
}

# Shown on the banner, and likelier than the rest of their rarity.
FEATURED = {
    31: [CROWN] + servants(20),
    41: [FIRST_LANTERN] + servants(22),
    101: servants(23, 19),
    102: servants(21, 13),
    103: servants(1, 18),
    104: servants(22, 18),
    105: servants(24, 20),
    106: artifacts(18, 14, 15, 16, 17),
    201: servants(18, 21),
    202: servants(1, 19),
    203: servants(23, 24),
}

POOLS = {gacha: SERVANTS + ARTIFACTS for gacha in [2, *FEATURED]}
POOLS[1] = SHOWN[1]
POOLS[11] = servants(1, 13, 18, 19, 20, 21, 22, 23, 24)
POOLS[22] = SHOWN[22]
POOLS[106] = ARTIFACTS
POOLS[31] += [CROWN]
POOLS[41] += [FIRST_LANTERN]
