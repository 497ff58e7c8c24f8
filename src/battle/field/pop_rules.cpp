/*
 * Holds the arithmetic behind drops, apart from the field itself: where and how fast an object
 * starts, which kind of ball is drawn, how many balls a time span yields and how many objects a
 * conversion takes. The functions keep no state, and randomness comes from the generator passed
 * in.
 */
#include "battle/field/pop_rules.h"

#include <algorithm>

#include "engine/core/random.h"

DropPlacement DrawPlacement(POP_OBJ_DROP_TYPE dropType, Vec2 point, Random& random) {
    const auto within = [&](float reach) { return random.Range(-reach, reach); };
    const auto around = [&](float reach) { return point + Vec2{within(reach), within(reach)}; };
    constexpr float fieldSpread = 2.5f;

    switch (dropType) {
    case POP_OBJ_DROP_TYPE::BALL_NORMAL: return {point + Vec2(within(fieldSpread), 0), within(180), {within(1.5f), 0}};
    case POP_OBJ_DROP_TYPE::BALL_RESTORE: return {around(1)};
    case POP_OBJ_DROP_TYPE::TAP: return {around(0.1f), 0, {0, -7}};
    case POP_OBJ_DROP_TYPE::ENEMY: return {point, 0, {within(3), random.Range(3.f, 5.f)}};
    case POP_OBJ_DROP_TYPE::AD_BOX: return {point + Vec2(within(fieldSpread), 0)};
    case POP_OBJ_DROP_TYPE::REPLACE: return {around(0.1f)};
    }
    return {point};
}

bool PopWeightData::DrawIsCritical(Random& random) const {
    const int total = nomralBallPopWeight + criticalBallPopWeight;
    const int draw = random.Range(0, total);
    // The upper check matters when both weights are 0: no draw can pass, so the ball is normal.
    // With weights 90 and 10, draws from 90 to 99 are critical.
    return draw >= nomralBallPopWeight && draw < total;
}

int AccruedBallCount(double passedSec, float intervalSec, int room) {
    if (intervalSec <= 0 || room <= 0) return 0;
    // Clamping before the cast keeps a very long absence from overflowing the int. Fractions are
    // dropped, so 6.5 intervals give 6 balls.
    return static_cast<int>(std::clamp<double>(passedSec / intervalSec, 0, room));
}

int ConvertedCount(int objectCount, int per) {
    // 25 percent of 30 objects is 7, and of 3 objects it is 0, raised to 1. The outer minimum
    // brings that 1 back to 0 when there are no objects, and percentages above 100 count as 100.
    return std::min(std::max(objectCount * std::min(per, 100) / 100, 1), objectCount);
}
