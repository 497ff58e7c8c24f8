/*
 * Exercises the object pool and the movers that run on its nodes: flights, shakes and animations
 * that clean up after themselves. The first test fixes the order in which idle nodes are handed
 * out again. The later ones set something going, let simulated time run with Pass, and then look
 * at the node or at what a callback recorded.
 */
#include "battle/field/animation.h"
#include "battle/field/move_obj_base.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/object_pool.h"
#include "battle/field/wiggler.h"
#include "engine/animation/figure.h"
#include "foundation/device/battery_mode.h"
#include "support/rules_fixture.h"

namespace {

class Pool : public RulesFixture {
protected:
    static Node& Take(std::string_view kind) { return ObjectPool::Instance().GetGameObject<Node>(kind); }
};

TEST_F(Pool, HandsOutTheOldestIdleObjectOfTheKindAndEachOnlyOnce) {
    Node& first = Take("a");
    Node& second = Take("a");
    // The first node is released twice on purpose. The repeat must not queue it again, or the last
    // Take below would hand out a node that is already in use.
    for (Node* node : {&second, &first, &first}) ObjectPool::Instance().ReleaseGameObject(*node);

    EXPECT_NE(&Take("b"), &second);
    EXPECT_EQ(&Take("a"), &second);
    EXPECT_EQ(&Take("a"), &first);
    EXPECT_NE(&Take("a"), &first);
}

TEST_F(Pool, ReleasesAfterADelay) {
    Node& node = Take("a");
    ObjectPool::Instance().ReleaseGameObject(node, 0.5s);
    Pass(0.4s);
    EXPECT_TRUE(node.IsActive());
    Pass(0.2s);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(Pool, AFlightTakesItsDistanceOverItsSpeedAndNamesALighterHitOnLowBattery) {
    std::vector<std::string> hits;
    const auto hit = [&](const std::string& effect) { hits.push_back(effect); };
    const auto fly = [&](Vec2 goal) { MoveObjLight::Take("ball_normal", {0, 0}).StartMove(goal, hit); };
    fly({3, 4});
    // Both flights cover a distance of 5 and land between 0.45 s and 0.55 s, which puts the speed
    // near 10 units a second.
    MoveObjLight::Take("ball_normal", {0, 0}).StartMoveByFrame({-4, 3}, hit);
    Pass(0.45s);
    EXPECT_TRUE(hits.empty());
    Pass(0.1s);
    BatteryMode::SetBatteryMode(BatteryMode::MODE::LOW);
    // A flight to its own starting point has no distance to cover, yet it still reports a hit, by
    // now under the low battery name.
    fly({0, 0});
    Pass(0.05s);
    EXPECT_EQ(hits, (std::vector<std::string>{"hit", "hit", "hit_light"}));
}

TEST_F(Pool, ASteeredFlightTurnsRoundToItsTarget) {
    Node& target = Spawn();
    target.position = {1, -3};
    std::optional<Vec2> arrival;
    Take("dart").Attach<MoveObjBase>().StartMove(target, [&](Vec2 at, const std::string&) { arrival = at; });
    Pass(2s);
    ASSERT_TRUE(arrival);
    EXPECT_LE(glm::distance(*arrival, target.position), 0.3f);
}

TEST_F(Pool, AShakeStaysWithinItsRangeAndLeavesTheNodeWhereItBelongs) {
    Node& node = Spawn();
    auto& wiggler = node.Attach<utility::Wiggler>();
    wiggler.Initialize(0.2s, 6, {0.2f, 0});
    float farthest = 0;
    while (!wiggler.isEnd()) {
        Pass(1.0s / 60);
        farthest = std::max(farthest, glm::length(node.position));
    }
    EXPECT_NEAR(farthest, 0.2f, 1e-4);

    wiggler.Initialize(5s, 50, {1, 1});
    Pass(0.3s);
    // A move made from outside during a shake has to survive it: ending the shake takes back only
    // its own offset, which leaves the node at (2, 0).
    node.position.x += 2;
    wiggler.Initialize(0s, 0, {0, 0});
    Pass(0.05s);
    EXPECT_NEAR(glm::distance(node.position, Vec2(2, 0)), 0, 1e-4);
}

TEST_F(Pool, AnAnimationRemovesItsNodeAtItsEndUnlessToldToStay) {
    const Handle leaving = Spawn().Add(*Figure::Load("Prefab/servant/servant_default"));
    const Handle staying = Spawn().Add(*Figure::Load("Prefab/servant/servant_default"));
    leaving->Attach<Animation>();
    Animation& watch = staying->Attach<Animation>();
    watch.AUTO_DESTROY = false;
    Pass(0.2s);
    EXPECT_TRUE(leaving && !watch.IsAnimationEnd());
    Pass(6s);
    // A handle turns false once its node is gone. The test of staying comes before watch is read,
    // because watch is a plain reference into that node.
    EXPECT_TRUE(!leaving && staying && watch.IsAnimationEnd());
}

} // namespace
