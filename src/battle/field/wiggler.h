#pragma once

#include "engine/scene/node.h"

namespace utility {

/// Shakes its node: each step swings to the far side of the last, and the swings shrink to nothing. It only adds an
/// offset and takes it away again, so the node may move meanwhile and may carry several shakers.
///
///     Camera::Instance().GetNode().Attach<utility::Wiggler>().Initialize(0.2s, 6, {0.2f, 0.2f});
class Wiggler final : public Component {
public:
    /// Starts a shake in place of the running one. One of no length ends it at the next update.
    void Initialize(Seconds totalTime, int wiggleCount, Vec2 range);
    bool isEnd() const { return nowWiggleCount >= totalWiggleCount; }

    /// Runs by itself after each frame's updates.
    void UpdateWiggler(float frameTime);
    void resetPosition() { MoveTo({0, 0}); }

private:
    static constexpr float MIN_RANDOM_SHAKE_ANGLE_RANGE = 120;
    static constexpr float MAX_RANDOM_SHAKE_ANGLE_RANGE = 240;

    void LateUpdate() override { UpdateWiggler(Time::Delta()); }
    void SetNextWigglePoint(int count);
    void MoveTo(Vec2 nextPosition);

    int totalWiggleCount = 1;
    int nowWiggleCount = 1;
    float wiggleSegmentTime = 0;
    float nowTime = 0;
    float nowAngle = 0;
    Vec2 wiggleRange{0, 0};
    Vec2 nowWigglePoint{0, 0};
    Vec2 nextWigglePoint{0, 0};
    Vec2 offset{0, 0};
};

} // namespace utility
