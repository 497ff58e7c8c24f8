/*
 * Plays a small rig on three nodes to check states, triggers, tracks, events and endings, then
 * feeds broken data to Rig::Parse. The fixture attaches a NodeAnimator and lets its onEvent and
 * onComplete signals append to one list, so that the order of both can be compared. The tests move
 * time with Step and Pass and read the result from the nodes.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/node_animator.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view rigText = R"({
  "bones": {"arm": "body", "body": null},
  "animations": {
    "idle": {"length": 1, "loop": true, "events": [[0, "breath"]], "bones": {"body": {"move": [[0, 0, 0], [1, 0, 60, "Linear"]]}}},
    "swing": {"length": 0.5, "events": [[0.25, "shot"]], "bones": {"arm": {"rotate": [[0, 90]]}}},
    "fall": {"length": 0.5, "bones": {"body": {"alpha": [[0, 1], [0.5, 0, "Step"]]}}}
  },
  "start": "idle",
  "states": {"idle": {"animation": "idle"}, "swing": {"animation": "swing", "next": "idle"}, "fall": {"animation": "fall"}},
  "triggers": {"act": [{"to": "fall", "index": 2}, {"to": "swing", "from": ["idle"]}]}
})";

class AnimatorTest : public SceneFixture {
protected:
    AnimatorTest() {
        // A rest position other than zero shows that the move track is added to it, not written
        // over it.
        body.position = {5, 5};
        animator = stage.Attach<NodeAnimator>(Rig::Parse(rigText));
        animator->onEvent.Connect(stage, [this](const std::string& name) { heard.push_back(name); });
        animator->onComplete.Connect(stage, [this](const std::string& name) { heard.push_back(name + " ended"); });
    }

    Node& stage = Spawn();
    Node& body = stage.Create("body");
    Node& arm = body.Create("arm");
    Handle<Animator> animator;
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, TriggersFollowStateAndIndex) {
    EXPECT_TRUE(animator->SetTrigger("act"));
    // swing can only be entered from idle, and fall only with index 2, so now neither rule fits.
    EXPECT_FALSE(animator->SetTrigger("act"));
    const Animator::WaitUntilAnimationFinished swung = animator->Finished();
    Pass(0.4s);
    EXPECT_FALSE(swung.IsDone());
    Pass(0.2s);
    EXPECT_TRUE(swung.IsDone());
    EXPECT_EQ(animator->StateName(), "idle");
    // The trigger came before idle's first frame, so the only breath is that of the return to
    // idle.
    EXPECT_THAT(heard, ElementsAre("shot", "swing ended", "breath"));

    animator->index = 2;
    animator->speed = 2;
    animator->SetTrigger("act");
    // At speed 2 this is 0.4 of the animation's 0.5 seconds, just before the step to 0. The next
    // 0.3 bring it to 1 second, two lengths: time counts on past the end, while the state, having
    // no next, stays.
    Pass(0.2s);
    EXPECT_EQ(body.alpha, 1);
    Pass(0.3s);
    EXPECT_EQ(animator->StateName(), "fall");
    EXPECT_NEAR(animator->NormalizedTime(), 2, 0.01);
    EXPECT_EQ(body.alpha, 0);
}

TEST_F(AnimatorTest, LoopsReportEachRoundOnce) {
    Pass(2.5s);
    // At each turn the new round's event at time 0 is heard before the old round's end.
    EXPECT_THAT(heard, ElementsAre("breath", "breath", "idle ended", "breath", "idle ended"));
    EXPECT_NEAR(body.position.y, 5 + 30, 0.1);
}

TEST_F(AnimatorTest, AnUpperTrackFadesInOverTheFirstAndLeavesItRunning) {
    animator->Play("swing", {.track = 1});
    Step();
    EXPECT_GT(arm.rotation, 0);
    EXPECT_LT(arm.rotation, 45);
    Pass(0.7s);
    EXPECT_EQ(arm.rotation, 90);
    EXPECT_GT(body.position.y, 40);
    EXPECT_EQ(animator->StateName(), "idle");

    animator->Stop(1);
    Step();
    // idle has no track for the arm, so the arm returns to rest.
    EXPECT_EQ(arm.rotation, 0);
}

TEST_F(AnimatorTest, ListenersMayReplaceTheAnimationOrDestroyTheNode) {
    animator->onComplete.Connect(stage, [this](const std::string& name) {
        // The Play made here must win over swing's own next state, idle.
        if (name == "swing") animator->Play("fall");
        if (name == "fall") stage.Destroy();
    });
    animator->SetTrigger("act");
    Pass(0.6s);
    const Animator::WaitUntilAnimationFinished fallen = animator->Finished();
    EXPECT_FALSE(fallen.IsDone());
    Pass(1s);
    EXPECT_FALSE(animator);
    // A wait must also end when its animator is gone, or whoever waits would hang.
    EXPECT_TRUE(fallen.IsDone());
}

TEST(Rig, RefusesDamagedData) {
    // Parse must refuse each by its result, without throwing. Among them are a cycle of bones,
    // names that lead nowhere, a zero length and keys out of time order.
    for (const char* text : {
             "",
             "[]",
             R"({"bones": {"a": "b", "b": "a"}})",
             R"({"start": "nowhere"})",
             R"({"states": {"idle": {"animation": "none"}}})",
             R"({"triggers": {"go": [{"to": "nowhere"}]}})",
             R"({"animations": {"a": {"length": 0}}})",
             R"({"animations": {"a": {"length": 1, "bones": {"b": {"move": [[]]}}}}})",
             R"({"animations": {"a": {"length": 1, "bones": {"b": {"move": [[1, 0], [0, 0]]}}}}})",
             R"({"animations": {"a": {"length": 1, "bones": {"b": {"move": [[0, 0, "Wobbly"]]}}}}})",
         }) {
        EXPECT_FALSE(Rig::Parse(text)) << text;
    }
}

} // namespace
