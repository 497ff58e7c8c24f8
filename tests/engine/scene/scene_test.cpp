/*
 * Checks the order of node callbacks and what the world does when nodes are destroyed, scenes are
 * loaded or the program is suspended. Witness nodes write their name and the callback into one
 * shared journal, which a test empties and compares after stepping the world. Further tests cover
 * singletons bound to a scene or to the whole run, signals with owners, world positions and draw
 * order.
 */
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton_component.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Witness final : public Node {
public:
    using Node::Node;
    // Runs inside Update, which lets a test call into the world in the middle of a frame.
    std::function<void()> onUpdate;

private:
    void Note(const std::string& step) { Shared<Journal>().push_back(name + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSuspend() override { Note("suspend"); }
    void OnResume() override { Note("resume"); }
    void OnQuit() override { Note("quit"); }
};

class SceneManagerLike final : public SingletonComponent<SceneManagerLike> {};
// Lifetime::Run keeps this one across a scene load, while the default used above ends with the
// scene.
class RunManagerLike final : public SingletonComponent<RunManagerLike, Lifetime::Run> {};

class Scene : public SceneFixture {
protected:
    // Empties the journal as it reads it, so each expectation covers just what happened since the
    // previous call.
    static Journal Taken() { return std::exchange(Shared<Journal>(), {}); }
    World& world = World::Instance();
};

TEST_F(Scene, EverythingIsCreatedBeforeAnythingStarts) {
    Spawn<Witness>("a");
    Spawn<Witness>("b");
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                     "b update", "a late", "b late"));
}

TEST_F(Scene, AnInactiveParentHoldsBackItsChildren) {
    Node& parent = Spawn();
    parent.SetActive(false);
    parent.Create<Witness>("child");
    Step();
    EXPECT_THAT(Taken(), ElementsAre("child create"));
    // The child exists and has had its create callback, but a search passes over nodes that are
    // inactive through their parent.
    EXPECT_EQ(world.Find<Witness>(), nullptr);

    parent.SetActive(true);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("child enable", "child start", "child update", "child late"));
}

TEST_F(Scene, ANodeMayDestroyItsParentInItsOwnStep) {
    const Handle parent = Spawn();
    const Handle child = parent->Create<Witness>("child");
    // Destruction is put off until the callback is over: the handle still resolves here, although
    // a search by name no longer finds the node. A child created under the dying parent leaves no
    // entry in the journal.
    child->onUpdate = [&] {
        child->Destroy();
        parent->Destroy();
        parent->Create<Witness>("too late");
        EXPECT_TRUE(child);
        EXPECT_EQ(world.FindByName("child"), nullptr);
    };
    // Create and enable are written as soon as the child is made, so they are cleared before the
    // step under test.
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("child start", "child update", "child disable", "child destroy"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(world.Population(), 0u);
}

TEST_F(Scene, ALoadFromInsideACallbackWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    world.RegisterScene("next", [] { Spawn<Witness>("new"); });
    const Handle sceneManager = SceneManagerLike::Instance();
    const Handle runManager = RunManagerLike::Instance();
    // The load is requested during update, yet the old node still gets its late update and is torn
    // down afterwards. The new node is started in the same frame but has its first update in a
    // later one.
    Spawn<Witness>("old").onUpdate = [&] { world.LoadScene("next"); };
    Taken();
    Step();

    EXPECT_THAT(Taken(), ElementsAre("old start", "old update", "old late", "old disable", "old destroy", "new create",
                                     "new enable", "new start"));
    EXPECT_EQ(world.SceneName(), "next");
    EXPECT_FALSE(sceneManager);
    // This has to come before the call to Instance below, which makes a new manager when there is
    // none.
    EXPECT_EQ(SceneManagerLike::Existing(), nullptr);
    EXPECT_THAT(SceneManagerLike::Instance().GetNode().name, testing::EndsWith("SceneManagerLike"));
    EXPECT_EQ(&RunManagerLike::Instance(), runManager.Get());
}

TEST_F(Scene, AManagerPlacedInTheSceneIsTheInstance) {
    SceneManagerLike& placed = Spawn().Attach<SceneManagerLike>();
    // A second component of the same type does not displace the one that was attached first.
    Spawn().Attach<SceneManagerLike>();
    EXPECT_EQ(&SceneManagerLike::Instance(), &placed);
}

TEST_F(Scene, ANodeThatIsNeverAddedIsDropped) {
    // Make leaves the node outside the tree. The next step frees it, and no callback is ever
    // written for it.
    const Handle forgotten = Make<Witness>("forgotten");
    Step();
    EXPECT_FALSE(forgotten);
    EXPECT_THAT(Taken(), ElementsAre());
}

TEST_F(Scene, ResumeComesOnlyAfterASuspend) {
    Spawn<Witness>("a");
    Taken();
    // Nothing was suspended yet, so this writes nothing, and neither does the second Suspend
    // below. Quit then disables and destroys the node after telling it.
    world.Resume();
    world.Suspend();
    world.Suspend();
    world.Resume();
    world.Quit();
    EXPECT_THAT(Taken(), ElementsAre("a suspend", "a resume", "a quit", "a disable", "a destroy"));
}

TEST_F(Scene, ASignalSkipsListenersWhoseOwnerIsGone) {
    Signal<int> signal;
    std::vector<int> heard;
    Node& gone = Spawn();
    Node& staying = Spawn();
    signal.Connect(gone, [&](int) { heard.push_back(-1); });
    // A listener connected during an emission is called within that same emission: the outer one
    // receives 7 and connects the inner one, which appends 7 before Emit returns. The value is
    // captured by copy because the parameter ends with the outer call.
    signal.Connect(staying, [&](int value) { signal.Connect(staying, [&, value](int) { heard.push_back(value); }); });
    gone.Destroy();
    Step();
    signal.Emit(7);
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(Scene, WorldPositionsGoThroughEveryAncestor) {
    Node& parent = Spawn();
    parent.position = {1, 0};
    parent.rotation = 90;
    parent.scale = {2, 2};
    Node& child = parent.Create();
    child.position = {1, 0};
    // Scaling (1, 0) by 2 gives (2, 0), turning it by 90 degrees gives (0, 2), and the parent's
    // position makes it (1, 2). The way back undoes this in reverse: (-3, 0) becomes (-4, 0), then
    // (0, 4), then (0, 2).
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(1, 2)), 1e-5);
    child.SetWorldPosition({-3, 0});
    EXPECT_LT(glm::distance(child.position, Vec2(0, 2)), 1e-5);
}

TEST_F(Scene, SortingComesBeforeTreeOrderAndTheCameraSparesWhatIsFixed) {
    Node& front = Spawn("front");
    front.sorting = Sorting{{2}};
    front.fixedToScreen = true;
    front.Create("behind").sorting = Sorting{{1}};
    front.Create("hidden").visible = false;
    Spawn("back");
    Camera::Instance().GetNode().position = {1, 0};

    std::vector<std::pair<std::string, float>> seen;
    for (const PlacedNode& placed : DrawOrder()) seen.emplace_back(placed.node->name, placed.toCanvas.origin.x);
    using testing::Pair;
    // Nodes without a sorting come first in tree order, then sorting 1 and 2, so a child can be
    // drawn before its parent. The camera at x 1 shifts the back node to -100, while the fixed
    // node and the child under it stay at 0. The invisible node is left out.
    EXPECT_THAT(seen, ElementsAre(Pair("back", -100), Pair("Camera", 0), Pair("behind", 0), Pair("front", 0)));
}

} // namespace
