/*
 * Drops circles onto a wall and checks how they rest, how they react to nodes being switched off
 * or moved, and how they are found by point. The fixture steps the physics before each scene
 * frame, and the tests read results from the nodes' positions.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/scene_fixture.h"

namespace {

class Bodies : public SceneFixture {
protected:
    // The wall's top lies at y = 0, so a ball of radius 0.5 rests at 0.5 and one on top of it at
    // 1.5.
    Bodies() { Spawn().Attach<Wall>(Rect{{-5, -1}, {5, 0}}); }

    void Step() override {
        Physics::Instance().Step(static_cast<float>(frameLength.count()));
        SceneFixture::Step();
    }

    static Node& Drop(Vec2 position, std::string layer = "ball") {
        Node& node = Spawn();
        node.Attach<CircleBody>(CircleBody::Shape{.radius = 0.5f, .layer = std::move(layer)});
        // Set after the body is attached, so the body must take its place from the node.
        node.position = position;
        return node;
    }
};

TEST_F(Bodies, PileUpAndFallWhenTheOneBeneathIsPutAway) {
    Node& lower = Drop({0, 1});
    Node& upper = Drop({0, 3});
    Pass(5s);
    EXPECT_NEAR(lower.position.y, 0.5, 0.05);
    EXPECT_NEAR(upper.position.y, 1.5, 0.05);

    lower.SetActive(false);
    Pass(2s);
    EXPECT_NEAR(upper.position.y, 0.5, 0.05);

    lower.SetActive(true);
    // A body that kept its old place would pull the node back; the tolerance leaves room for one
    // frame of falling.
    lower.position = {3, 4};
    Step();
    EXPECT_LT(glm::distance(lower.position, Vec2(3, 4)), 0.01);
}

TEST_F(Bodies, AreFoundByPointAndLayer) {
    Node& ball = Drop({0, 1});
    // Four circles share one spot, but one is on another layer, one is inactive and one destroyed,
    // so the query must find just the first.
    Drop({0, 1}, "box");
    Drop({0, 1}).SetActive(false);
    Drop({0, 1}).Destroy();
    const Physics& physics = Physics::Instance();
    EXPECT_THAT(physics.QueryPoint({0.4f, 1}, "ball"), testing::ElementsAre(&ball));
    EXPECT_THAT(physics.QueryPoint({0.6f, 1}, "ball"), testing::IsEmpty());
    // The point is 0.1 outside the radius of 0.5, within the margin of 0.2.
    EXPECT_THAT(physics.QueryPoint({0.6f, 1}, "ball", 0.2f), testing::ElementsAre(&ball));
}

} // namespace
