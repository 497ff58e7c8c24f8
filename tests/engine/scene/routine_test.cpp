/*
 * Checks that coroutines and tweens belonging to a node run at the right moment and end together
 * with that node. The actor's routines append letters to one string, so its content tells which
 * steps were reached and in which order. The fixture moves time on by hand with Pass and Step, and
 * the tests compare the string between those calls. The tween tests run on the same fixture under
 * a second name.
 */
#include "engine/tween/tween.h"
#include "support/scene_fixture.h"

namespace {

class Actor final : public Node {
public:
    Routine Say(Seconds delay, std::string word) {
        co_await delay;
        *said += word;
    }

    Routine Converse() {
        *said += "a";
        co_await Say(0.5s, "b");
        *said += "c";
        co_await Tween(*this).MoveTo({4, 0}, 0.5s);
        *said += "d";
        co_await Until([&] { return tag == "go"; });
        co_await RealTime(1s);
        *said += "e";
    }

    Routine Vanish() {
        co_await NextFrame();
        // The node can still be used after this call, so the next append goes through. The wait
        // that follows is not resumed, because the owner is gone by then.
        Destroy();
        *said += "last words";
        co_await NextFrame();
        *said += "ghost";
    }

    std::shared_ptr<std::string> said = std::make_shared<std::string>();
};

Routine Listen(Node& listener, Routine speech) {
    co_await speech;
    listener.tag = "heard";
}

class Routines : public SceneFixture {
protected:
    Handle<Actor> actor = Spawn<Actor>();
    // Holding a second reference keeps the string readable after the actor has been destroyed.
    std::shared_ptr<std::string> said = actor->said;
};

TEST_F(Routines, RunToTheirFirstWaitAndLoseNoFrameBetweenWaits) {
    actor->Converse();
    EXPECT_EQ(*said, "a");
    // Say ends after exactly 0.5s and Converse goes on in the same frame, so b and c arrive
    // together. A frame lost here would push the end of the tween, and with it d, past the next
    // Pass.
    Pass(0.5s);
    EXPECT_EQ(*said, "abc");
    Pass(0.5s);
    EXPECT_EQ(*said, "abcd");

    // With game time frozen the 0.1s wait in Say cannot end, while Until is still checked and
    // RealTime runs on. The extra 0.1s leaves room for the tag to be noticed before the last
    // second starts.
    Time::SetScale(0);
    actor->Say(0.1s, "never");
    actor->tag = "go";
    Pass(1.1s);
    EXPECT_EQ(*said, "abcde");
}

TEST_F(Routines, EndWithTheirOwnerAndFreeWhoeverWaits) {
    Node& listener = Spawn();
    // The awaited routine is cut short with its owner before it can append, yet the listener must
    // be released and set its tag.
    Listen(listener, actor->Say(1s, "never"));
    actor->After(1s, [&] { *said += "timer"; });
    Tween(actor).Wait(1s).Call([&] { *said += "tween"; });
    actor->Vanish();
    Pass(2s);
    EXPECT_EQ(*said, "last words");
    EXPECT_EQ(listener.tag, "heard");
    EXPECT_EQ(World::Instance().Tasks().Count(), 0u);
}

TEST_F(Routines, DoNotComeBackWhenTheirOwnerIsEnabledAgain) {
    actor->Say(0.1s, "never");
    // Disabling ends the routine for good; enabling the node in the same frame does not revive it.
    actor->SetActive(false);
    actor->SetActive(true);
    Pass(1s);
    EXPECT_EQ(*said, "");
}

TEST_F(Routines, StoppingOneStopsTheOneItWaitsFor) {
    // Converse is waiting inside Say at this point, so stopping it must stop Say too, or b would
    // still appear.
    actor->Converse().Stop();
    Pass(1s);
    EXPECT_EQ(*said, "a");
}

using Tweens = Routines;

TEST_F(Tweens, StepsFollowOrAccompanyEachOther) {
    // With starts the fade alongside the first move. At 0.5s the linear move is halfway at x 5 and
    // the fade is done, while MoveBy has not begun: it runs from 1s to 2s.
    Tween(actor).MoveTo({10, 0}, 1s).Ease(Ease::Linear).With().FadeTo(0, 0.5s).MoveBy({0, 2}, 1s).OnComplete([&] {
        *said = "done";
    });
    Pass(0.5s);
    EXPECT_NEAR(actor->position.x, 5, 1e-3);
    EXPECT_NEAR(actor->alpha, 0, 1e-6);
    EXPECT_EQ(actor->position.y, 0);
    Pass(1.5s);
    EXPECT_LT(glm::distance(actor->position, Vec2(10, 2)), 1e-4);
    EXPECT_EQ(*said, "done");
}

TEST_F(Tweens, LoopsCallBackEachTimeAndAYoyoComesHome) {
    const Tween loop = Tween(actor).Wait(0.1s).Call([&] { *said += "x"; }).Loops(3);
    // Four passes of 0.2s take 0.8s, and an even number of passes ends where the tween began.
    Tween(actor).ScaleTo(2, 0.2s).Yoyo(4);
    Pass(1s);
    EXPECT_TRUE(loop.IsDone());
    EXPECT_EQ(*said, "xxx");
    EXPECT_EQ(actor->scale, Vec2(1));
}

TEST_F(Tweens, CanBeCompletedAndPlayedBackAfterTheyEnd) {
    Tween tween = Tween(actor).RotateTo(90, 1s);
    tween.Complete();
    EXPECT_EQ(actor->rotation, 90);
    Step();
    tween.PlayBackward();
    Pass(1s);
    EXPECT_EQ(actor->rotation, 0);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(Tweens, OverlappingPunchesAndShakesLeaveNoTrace) {
    Tween(actor).Shake({5, 5}, 0.5s).With().PunchScale(0.3f, 0.5s);
    Pass(0.1s);
    EXPECT_GT(glm::length(actor->position), 0.1);
    // This starts while the first effects are still displacing the node, so a punch that took the
    // current values for its resting place would leave an offset behind.
    Tween(actor).PunchPosition({3, 0}, 0.5s).With().PunchScale(0.3f, 0.5s);
    Pass(1s);
    EXPECT_LT(glm::length(actor->position), 1e-4);
    EXPECT_LT(glm::distance(actor->scale, Vec2(1)), 1e-4);
}

} // namespace
