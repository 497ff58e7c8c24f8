/*
 * Tests what the player sees after an attempt to open a web page through an outside program: no
 * address when the program ends well, the address on a screen when it fails or cannot be started.
 */
#include "platform/url_opener.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/scene_fixture.h"

namespace {

class UrlOpenerTest : public SceneFixture {
protected:
    static bool IsAddressShown() { return World::Instance().FindByName("copy") != nullptr; }

    /// Steps until the opener has ended, for at most a few seconds.
    void WaitForLaunches() {
        for (int frame = 0; frame < 300 && World::Instance().FindByName("browser_launch"); ++frame) {
            Step();
            // The launched program runs in real time, which stepped frames alone would not give
            // it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Step();
    }
};

TEST_F(UrlOpenerTest, APageThatNoOpenerCouldShowIsNamedToThePlayer) {
    struct Case {
        const char* program;
        bool started;
        bool shown;
    };
    for (const Case& launch :
         {Case{"true", true, false}, Case{"false", true, true}, Case{"lanterndeep-no-such-opener", false, true}}) {
        SCOPED_TRACE(launch.program);
        EXPECT_EQ(platform::UrlOpener::Launch(launch.program, "https://example.org/help.html"), launch.started);
        WaitForLaunches();
        EXPECT_EQ(IsAddressShown(), launch.shown);
        // Left standing, the screen could make the next case see an address that is not its own.
        if (Node* screen = World::Instance().FindByName("unopened_page")) screen->Destroy();
        Step();
    }
}

} // namespace
