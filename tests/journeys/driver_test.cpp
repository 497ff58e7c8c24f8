/*
 * Tests the script driver, which reads commands line by line, plays them on the running game and
 * writes down what happened. A screen of dice gives it something random to press, so equal seeds
 * must produce equal output. The failing scripts check that the error names the line and the
 * reason.
 */
#include <sstream>

#include "drive/script.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "support/journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A list of buttons, each of which rolls a die and removes itself.
class DiceScreen final : public Canvas {
public:
    DiceScreen() {
        Box& list = ui::Column();
        for (int i = 1; i <= 40; ++i) {
            Button& button = ui::Button(fmt::format("Die {}", i), theme.primary).Named(fmt::format("die_{}", i));
            list.Add(button.OnClick([this, &button] {
                // Runs on a click, long after the constructor has set rolled, so it does not
                // matter that the label is made after the buttons.
                rolled->SetText(fmt::format("Rolled {}", Random::Instance().Range(0, 1'000'000)));
                button.Destroy();
            }));
        }
        Add(ui::Column(rolled = ui::Label("Nothing yet"), ui::Scroll(list).Height(600)));
    }

    Handle<Label> rolled;
};

class Driving : public Journey {
protected:
    void ShowDice() {
        Open();
        World::Instance().RegisterScene("dice", [] { Spawn<DiceScreen>(); });
        Launch("dice");
    }

    std::string Play(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream out;
        RunScript(*this, script, out);
        return out.str();
    }
};
INSTANTIATE_TEST_SUITE_P(, Driving, testing::Values("en"));

TEST_P(Driving, TheSameSeedAndScriptGiveTheSameRunAfterARelaunch) {
    const auto run = [this](std::uint64_t seed) {
        Quit();
        // Set between Quit and the launch, so that the new run starts from this seed.
        options.seed = seed;
        ShowDice();
        return Play("tap Die 1\ntap #die_40\nexpect Rolled\ndrag 0,0 0,-100\nwait 1\nclock +25h\ndump\n");
    };
    const std::string first = run(7);
    EXPECT_THAT(first, HasSubstr("scene dice"));
    EXPECT_FALSE(Sees("#die_40"));
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_P(Driving, AScriptStopsAtTheLineThatFails) {
    ShowDice();
    const auto fails = [&](const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<DriverError>(HasSubstr(message)));
    };
    fails("wait 1\n\ntap Coin", "line 3: \"Coin\" is not shown");
    fails("expect Rolled", "line 1: \"Rolled\" is not shown");
    fails("clock soon", "Not a length of time");
    fails("load nowhere", "There is no data set nowhere");
    // A missing key does not fail here; it is reported by the next command, even one that waits
    // for nothing.
    Text("NO_SUCH_KEY");
    fails("wait 0", "NO_SUCH_KEY");
    Spawn<Canvas>().Add(ui::Cover());
    fails("tap #die_2", "is covered");
}

} // namespace
