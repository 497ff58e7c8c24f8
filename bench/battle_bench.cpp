// The real game at its busiest: a full field, a finger that never lifts, seven servants, a summon and damage of some 60
// digits. Budgets for a frame, rasterising aside: 1 ms at the median and 4 ms at the 99th percentile, and an update of
// at most three times a bare Box2D step of the same bodies. The game's own work is its thread's processor time; the
// wall's figures beside it tell how much a busy machine added.

#include <cmath>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "battle/clock/stage_timer.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/ball.h"
#include "battle/field/field_layout.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "battle/summon/summon.h"
#include "battle/units/servant.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/servant_manager.h"
#include "drive/driver.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "null_device.h"
#include "stopwatch.h"
#include "support/shortcuts.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

constexpr int ballCount = 80;
constexpr int servantCount = 7;
constexpr int attackLv = 1350;
constexpr int criticalSummon = 2;
constexpr int warmUpFrames = 300;
constexpr int measuredFrames = 1200;

/// A veteran's battle, against an enemy that outlasts the measurement.
class BusyBattle final {
public:
    BusyBattle() {
        driver.options.settings.dataFolder = folder.Path();
        driver.options.settings.serverUrl = server.Url();
        driver.Open();
        SkipFirstStart(server);
        SilencePopUps(server);
        GlobalSaveDataManager::SetPlayerLv(PLAYER_STATUS_TYPE::attack, attackLv);
        GlobalSaveDataManager::SetCurrentStage(1000);
        GlobalSaveDataManager::UpdateMaxStage(1000);
        ServantManager::decks.InitCurrentDeckFrameNum();
        DeckDataManager::SetDeckMaxFrameNum(ServantManager::GetServantDeckName(), servantCount);
        for (int id = 1; id <= servantCount; ++id) {
            ServantManager::AddServant(id);
            DeckDataManager::SetFrameSetId(ServantManager::GetServantDeckName(), id - 1, id);
        }
        driver.Launch("stage");
        driver.WaitUntil([] { return EnemyManager::Instance().IsEnemyExist(); });

        FaceAnEndlessEnemy();
        Summon::Call(criticalSummon, EnemyManager::skillHitPos);
        Input::Instance().Queue(InputEvent::PointerDown(Finger()));
    }

    /// Moves the finger on through the pile, and replaces the balls that have been spent.
    void PrepareFrame() {
        ++frame;
        Input::Instance().Queue(InputEvent::PointerMove(Finger()));
        const int lying = static_cast<int>(World::Instance().FindAll<Ball>().size());
        PopManager::Instance().PopNormalBall(ballCount - lying);
    }

    TempFolder folder;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2030, 6, 15, 3), 9h);
    TestServer server{{.content = Resources::ContentFolder(), .clock = clock}};
    Driver driver{{.seed = 1}, clock};

private:
    Vec2 Finger() const { return {280 * std::sin(static_cast<float>(frame) / 40), -235}; }

    int frame = 0;
};

/// The same balls in the same basin with nothing of the game around them. One is dropped anew every few steps, which
/// keeps the pile awake as the finger does.
class BarePile final {
public:
    BarePile() {
        const auto [low, high] = field::basin;
        const b2Vec2 corners[] = {{low.x, high.y}, {low.x, low.y}, {high.x, low.y}, {high.x, high.y}};
        b2BodyDef definition;
        for (int i = 0; i < 3; ++i) {
            b2EdgeShape wall;
            wall.SetTwoSided(corners[i], corners[i + 1]);
            world.CreateBody(&definition)->CreateFixture(&wall, 0);
        }
        definition.type = b2_dynamicBody;
        for (Ball* ball : World::Instance().FindAll<Ball>()) {
            const CircleBody::Shape& shape = ball->Get<CircleBody>()->GetShape();
            b2CircleShape circle;
            circle.m_radius = shape.radius;
            definition.position = {ball->position.x, ball->position.y};
            definition.angularDamping = shape.spinDrag;
            b2Fixture& fixture = *balls.emplace_back(world.CreateBody(&definition))->CreateFixture(&circle, 1);
            fixture.SetRestitution(shape.bounce);
            fixture.SetFriction(shape.friction);
        }
    }

    void Step() {
        constexpr std::size_t stepsPerDrop = 4;
        if (++steps % stepsPerDrop == 0) {
            b2Body& ball = *balls[steps / stepsPerDrop % balls.size()];
            ball.SetTransform({ball.GetPosition().x, field::defaultPopPos.y}, 0);
            ball.SetAwake(true);
        }
        world.Step(static_cast<float>(Driver::frameLength.count()), 8, 3);
    }

private:
    b2World world{{field::gravity.x, field::gravity.y}};
    std::vector<b2Body*> balls;
    std::size_t steps = 0;
};

void BusiestBattleFrame(benchmark::State& state) {
    BusyBattle battle;
    NullDevice device;
    const auto update = [&] { battle.driver.Step(); };
    const auto draw = [&] { Renderer::Instance().DrawFrame(device, AspectCamera::Instance()); };
    for (int i = 0; i < warmUpFrames; ++i) {
        battle.PrepareFrame();
        update();
        draw();
    }

    BarePile pile;
    std::vector<double> updates, frames, cpuFrames, bareSteps;
    for (auto _ : state) {
        battle.PrepareFrame();
        Took frame = Time(update);
        updates.push_back(frame.cpuMs);
        frame += Time(draw);
        frames.push_back(frame.wallMs);
        cpuFrames.push_back(frame.cpuMs);
        bareSteps.push_back(Time([&] { pile.Step(); }).cpuMs);
        state.SetIterationTime(frame.wallMs / 1000);
    }
    if (StageTimer::Instance().IsPause()) return state.SkipWithError("Something has stopped the battle");
    if (World::Instance().FindAll<Servant>().size() != servantCount) return state.SkipWithError("A servant is missing");
    state.counters["median_ms"] = Percentile(cpuFrames, 50);
    state.counters["p99_ms"] = Percentile(cpuFrames, 99);
    state.counters["wall_median_ms"] = Percentile(frames, 50);
    state.counters["wall_p99_ms"] = Percentile(frames, 99);
    state.counters["update_ms"] = Percentile(updates, 50);
    state.counters["update_per_bare_step"] = Percentile(updates, 50) / Percentile(bareSteps, 50);
    state.counters["damage_digits"] =
        static_cast<double>(StatusManager::Instance().GetStatus().playerNormalDamage.ToString().size());
}
BENCHMARK(BusiestBattleFrame)->Iterations(measuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Budget: 100 ms, from leaving the old scene to having drawn the new one's enemy.
void BattleSceneReload(benchmark::State& state) {
    BusyBattle battle;
    NullDevice device;
    for (auto _ : state) {
        World::Instance().LoadScene("stage");
        battle.driver.WaitForScene("stage");
        battle.driver.WaitUntil([] { return EnemyManager::Instance().IsEnemyExist(); });
        Renderer::Instance().DrawFrame(device, AspectCamera::Instance());
    }
}
BENCHMARK(BattleSceneReload)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
