/*
 * Checks that a node carrying NotDebugDestroyObj is gone after one step when debugMode is off, and
 * survives it when on, as its handle shows.
 */
#include "debug/debug_menu.h"

#include "foundation/settings.h"
#include "support/scene_fixture.h"

namespace {

using DebugOnly = SceneFixture;

TEST_F(DebugOnly, ANodeMarkedForDebuggingGoesAtOnceWithoutTheFlag) {
    for (const bool isDebug : {false, true}) {
        Settings::Instance().debugMode = isDebug;
        const Handle<Node> marked = Spawn();
        marked->Attach<NotDebugDestroyObj>();
        Step();
        EXPECT_EQ(bool(marked), isDebug);
    }
}

} // namespace
