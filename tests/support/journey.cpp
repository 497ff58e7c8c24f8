#include "support/journey.h"

#include <sstream>

#include "drive/script.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/misses.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/save/save_store.h"
#include "support/shortcuts.h"

Journey::Journey()
    : Driver({.seed = 1}, std::make_shared<VirtualClock>(DateTime(2030, 6, 15, 3), 9h)),
      server({.content = Resources::ContentFolder(), .clock = clock}) {
    options.settings.dataFolder = devices.Path() / "0";
    options.settings.deviceLanguage = GetParam();
    options.settings.serverUrl = server.Url();
}

void Journey::EnterBattle() {
    Open();
    SkipFirstStart(server);
    Launch("stage");
    Step();
}

void Journey::RestartIntoBattle(Seconds away) {
    Quit();
    MoveClock(away);
    EnterBattle();
}

void Journey::KillIntoBattle() {
    const std::filesystem::path left = devices.Path() / fmt::format("killed{}", ++deviceCount);
    // A copy takes time, so it would tear the files that the save's own thread is writing meanwhile; the kill comes
    // once the writes asked for have landed.
    SaveStore::Instance().Folder().WaitForWrites();
    std::filesystem::copy(DataFolder(), left, std::filesystem::copy_options::recursive);
    // The game in this process still has to be taken down; whatever it writes meanwhile goes to the folder left behind.
    Quit();
    options.settings.dataFolder = left;
    EnterBattle();
}

void Journey::SwitchToNewDevice() {
    Quit();
    options.settings.dataFolder = devices.Path() / std::to_string(++deviceCount);
    Open();
}

void Journey::LaunchWithDataSet(const std::string& set) {
    Launch();
    std::istringstream script("load " + set);
    std::ostringstream out;
    RunScript(*this, script, out);
}

void Journey::AtEveryLaunch(std::function<void()> step) {
    if (IsRunning()) step();
    launchSteps.push_back(std::move(step));
}

void Journey::AllowPopUps() {
    allowsPopUps = true;
    server.Mend();
    SwitchToNewDevice();
}

void Journey::Shot(std::string_view name, Seconds settle, Where where) {
    Wait(settle);
    for (const std::string& flaw : ScreenFlaws())
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << name << '.' << GetParam() << ": " << flaw;
#ifdef __SANITIZE_ADDRESS__
    if (!IsJapanese()) return; // drawing is slow here, and one language takes it through the same code
#endif
    SaveScreenshot(ProgramFolder() / "screens" / fmt::format("{}.{}.png", name, GetParam()));
}

void Journey::TearDown() {
    Quit();
    for (const std::string& part : expectedMisses) {
        const auto matches = [&](const std::string& miss) { return text::Contains(miss, part); };
        EXPECT_GT(std::erase_if(misses, matches), 0u) << "No miss of " << part;
    }
    EXPECT_THAT(misses, testing::IsEmpty());
}

void Journey::OnOpened() {
    CallOffEvents();
    if (!allowsPopUps) SilencePopUps(server);
    for (const std::function<void()>& step : launchSteps) step();
}

void Journey::OnQuitting() {
    for (std::string& miss : Misses::Take()) misses.insert(std::move(miss));
}
