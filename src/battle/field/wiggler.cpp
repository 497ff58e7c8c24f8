/*
 * Moves a node through a chain of shrinking swings around the place it would otherwise have.
 * Initialize sets the time of one swing and picks the first end point; updates move along the
 * swing, and the end of a finished one becomes the start of the next. Once the count is used up,
 * updates just bring the offset back to zero.
 */
#include "battle/field/wiggler.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/random.h"
#include "engine/core/registry.h"

namespace utility {

namespace {

/// Kept apart from the game's source of chance, so that a shake changes no draw.
struct ShakeAngles {
    Random random{0};
};

Vec2 Turned(Vec2 vector, float degrees) {
    return Transform::Of({0, 0}, degrees).Stretch(vector);
}

/// Turns and stretches one vector into the other; where one has no direction, the way is straight.
Vec2 Slerp(Vec2 from, Vec2 to, float progress) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength == 0 || toLength == 0) return glm::mix(from, to, progress);
    // Signed, from -180 to 180, so a turn of 240 degrees is travelled as -120.
    const float angle = glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
    return Turned(from / fromLength, angle * progress) * glm::mix(fromLength, toLength, progress);
}

} // namespace

void Wiggler::Initialize(Seconds totalTime, int wiggleCount, Vec2 range) {
    totalWiggleCount = std::max(wiggleCount, 1);
    wiggleRange = range;
    nowTime = 0;
    wiggleSegmentTime = static_cast<float>(std::max(totalTime.count(), 0.0) / totalWiggleCount);
    // With no time per swing the shake counts as ended at once, which also keeps UpdateWiggler
    // from dividing by zero.
    nowWiggleCount = wiggleSegmentTime > 0 ? 0 : totalWiggleCount;
    SetNextWigglePoint(nowWiggleCount);
}

void Wiggler::UpdateWiggler(float frameTime) {
    if (isEnd()) return resetPosition();
    nowTime += frameTime;
    MoveTo(Slerp(nowWigglePoint, nextWigglePoint, std::min(nowTime / wiggleSegmentTime, 1.f)));
    if (nowTime > wiggleSegmentTime) {
        SetNextWigglePoint(++nowWiggleCount);
        nowTime = 0;
    }
}

void Wiggler::SetNextWigglePoint(int count) {
    // With 6 swings the end points lie at 1, 5/6, 4/6 and so on to 1/6 of the range; count 6 gives
    // zero, so the next shake starts from rest.
    const float fade = static_cast<float>(totalWiggleCount - count) / static_cast<float>(totalWiggleCount);
    const float turn = Shared<ShakeAngles>().random.Range(MIN_RANDOM_SHAKE_ANGLE_RANGE, MAX_RANDOM_SHAKE_ANGLE_RANGE);
    nowAngle = std::fmod(nowAngle + turn, 360.f);
    nowWigglePoint = nextWigglePoint;
    nextWigglePoint = fade * Turned(wiggleRange, GetNode().rotation + nowAngle);
}

void Wiggler::MoveTo(Vec2 nextPosition) {
    // Only the difference to the last offset is added, which leaves movement by others intact.
    GetNode().position += nextPosition - offset;
    offset = nextPosition;
}

} // namespace utility
