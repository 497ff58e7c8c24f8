#pragma once

#include "engine/core/geometry.h"

class Random;

/// How a new object comes onto the playfield.
enum class POP_OBJ_DROP_TYPE { BALL_NORMAL, BALL_RESTORE, TAP, ENEMY, AD_BOX, REPLACE };

struct DropPlacement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 velocity{0, 0};
};

DropPlacement DrawPlacement(POP_OBJ_DROP_TYPE dropType, Vec2 point, Random& random);

/// The odds of a new ball's kind.
struct PopWeightData {
    int nomralBallPopWeight = 0;
    int criticalBallPopWeight = 0;

    bool DrawIsCritical(Random& random) const;
};

/// How many balls that much time yields, when the field has room for so many.
int AccruedBallCount(double passedSec, float intervalSec, int room);

/// How many of so many objects a conversion of that percentage takes: at least one.
int ConvertedCount(int objectCount, int per);
