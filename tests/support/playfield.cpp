/*
 * Plays the battle as a finger would: it drags across the pile, taps boxes and steps frames
 * through the driver, and asks the world by tag or type when to stop. A kill is learnt from what
 * the log manager reports, not by looking at the enemies.
 */
#include "support/playfield.h"

#include <algorithm>

#include "battle/field/ball.h"
#include "battle/field/field_layout.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/reward_tap_obj_base.h"
#include "drive/driver.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "quests/log/log_manager.h"

namespace {

constexpr Vec2 pileLeft{-300, -245};
constexpr Vec2 pileRight{300, -245};

/// Notes whether an enemy has died since it was made.
class KillWatch final : public Node {
public:
    bool sawKill = false;

private:
    void OnCreate() override {
        LogManager::Instance().reported.Connect(*this, [this](LogManager::LOG_TYPE type, int, const LogArguments&) {
            // Once set it stays set, so a later report of another type cannot undo a kill.
            sawKill |= type <= LogManager::ENEMY_BOSS || type == LogManager::ENEMY_RARE;
        });
    }
};

} // namespace

int CountOnField(std::string_view tag) {
    return static_cast<int>(World::Instance().FindByTag(tag).size());
}

int BallsOnField() {
    return CountOnField(Ball::normalTag) + CountOnField(Ball::criticalTag);
}

void SweepBalls(Driver& driver) {
    driver.Drag(pileLeft, pileRight, 0.4s);
}

void SweepUntilKill(Driver& driver) {
    // Short strokes with a pause, so that few balls are still in the air for the next enemy.
    constexpr int strokesPerPass = 8;
    constexpr int mostStrokes = 400;
    // The pile is 600 wide, so a stroke is 75 long: stroke 0 runs from -300 to -225, stroke 7 from
    // 225 to 300, and stroke 8 starts at the left again.
    const Vec2 stroke = (pileRight - pileLeft) / float{strokesPerPass};
    const Handle watch = Spawn<KillWatch>();
    // A watch that no longer exists also ends the sweep, without an error.
    const auto isOver = [&] { return !watch || watch->sawKill; };
    for (int i = 0; i < mostStrokes && !isOver(); ++i) {
        const Vec2 from = pileLeft + stroke * static_cast<float>(i % strokesPerPass);
        driver.Drag(from, from + stroke, 0.1s);
        for (int frame = 0; frame < 12 && !isOver(); ++frame) driver.Step();
    }
    if (!isOver()) throw DriverError("The enemy outlived every sweep");
    if (watch) watch->Destroy();
}

void PressBox(Driver& driver, std::string_view tag) {
    driver.WaitUntil([&] { return CountOnField(tag) > 0; });
    const Handle box = World::Instance().FindByTag(tag).front();
    driver.WaitUntil([&] { return box->position.y < field::collectTop; });
    driver.Wait(0.6s);
    // The point is worked out after the wait, from where the box lies by then.
    driver.TapAt(Camera::WorldToCanvas(box->position));
}

void WaitForPickups(Driver& driver) {
    const World& world = World::Instance();
    driver.WaitUntil([&] {
        return !world.Find<RewardTapObjBase>() &&
               std::ranges::none_of(world.FindAll<MoveObjLight>(), &MoveObjLight::IsPickup);
    });
}
