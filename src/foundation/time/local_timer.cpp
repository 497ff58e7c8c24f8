/*
 * Adds up the clock time that passes between frames, measured from lastFrameTime, which OnStart
 * sets and Update moves on.
 */
#include "foundation/time/local_timer.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"

LocalTimer& LocalTimer::Create(std::string name) {
    return Spawn(std::move(name)).Attach<LocalTimer>();
}

void LocalTimer::Destroy() {
    GetNode().Destroy();
}

void LocalTimer::OnStart() {
    lastFrameTime = Clock::Instance().UtcNow();
}

void LocalTimer::Update() {
    const DateTime now = Clock::Instance().UtcNow();
    deltaTime = isPause ? 0 : (now - lastFrameTime).count();
    totalSec += deltaTime;
    // This moves on during a pause too; otherwise the first frame after it would count the whole
    // pause.
    lastFrameTime = now;
}

void LocalTimer::OnResume() {
    // With a fresh reference, the next Update does not see the time spent away.
    if (isSuspendStop) lastFrameTime = Clock::Instance().UtcNow();
}
