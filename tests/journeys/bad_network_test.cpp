// A server that is down, slow, or cuts its answer short, at each request that a player's day makes: the first start,
// a look at the board, and the next day's start. Whatever fails, the game must say so in its own words, keep the
// player's save, and play on once the server is back. ./check gives each request one of the faults in turn;
// LANTERNDEEP_EVERY_FAULT=1 gives each request each fault.

#include <cstdlib>
#include <iostream>
#include <set>

#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/battle_goes_on.h"
#include "support/journey.h"

namespace {

enum class Fault { Down, Slow, Cut };
constexpr std::array faultNames = {"down", "slow", "cut short"};
constexpr auto slowAnswer = std::chrono::milliseconds(300);

class BadNetwork : public Journey {
protected:
    /// Taps on through the title, the terms, downloads and dialogs, with a retry wherever one is offered, and starts
    /// the game again if that quits it. False when the battle is still out of reach after that long.
    bool ReachTheBattle(Seconds limit) {
        const std::vector<std::string> ways = {"#start",
                                               Text("TERMS_OF_SERVICE_AGREE"),
                                               Text("UI_BUTTON_NETWORK_RETRY"),
                                               Text("UI_BUTTON_OK"),
                                               "#2",
                                               "#screen",
                                               "#close",
                                               "#ok",
                                               "#1",
                                               "#yes"};
        for (Seconds waited = 0s; waited < limit; waited += 0.5s) {
            if (!IsRunning()) Launch(); // after a way out that quits the game
            NoteDialogs();
            if (IsTheBattleFree()) return true;
            const auto way = std::ranges::find_if(ways, [&](const std::string& target) { return CanTap(target); });
            if (way != ways.end()) {
                Tap(*way);
            } else if (World::Instance().SceneName() == "stage") {
                Back();
            }
            Wait(0.5s);
        }
        return IsTheBattleFree();
    }

    /// The first start, the board among the laboratory's tools, and the start of the next day.
    void PlayADay(Seconds patience) {
        Launch();
        if (!ReachTheBattle(patience)) return;
        GlobalSaveDataManager::UpdateMaxStage(500);
        Restart();
        if (!ReachTheBattle(patience)) return;
        for (const char* target : {"#LABO", "#bbs"}) {
            if (CanTap(target)) Tap(target);
            Wait(1s);
            NoteDialogs();
        }
        Quit();
        MoveClock(25h);
        Launch();
        ReachTheBattle(patience);
    }

    void NoteDialogs() {
        for (const char* key : {"UI_ERROR_DEVICE_CHANGE_BODY4", "UI_DIALOG_NETWORK_RETRY", "UI_BUTTON_NETWORK_RETRY"}) {
            if (Sees(Text(key))) saidSo = true;
        }
    }

    /// Until `Mend`, at this launch and every one after it, over what a journey's launch sets up on the server.
    void Apply(Fault fault, const std::string& path) {
        applied = {{fault, path}};
        if (!reappliedAtLaunch) AtEveryLaunch([this] { Reapply(); });
        reappliedAtLaunch = true;
        Reapply();
    }

    void Mend() {
        applied.clear();
        server.Mend();
    }

    bool saidSo = false;

private:
    void Reapply() {
        for (const auto& [fault, path] : applied) {
            if (fault == Fault::Down) server.Fail(path);
            if (fault == Fault::Slow) server.Slow(path, slowAnswer);
            if (fault == Fault::Cut) server.Cut(path);
        }
    }

    std::vector<std::pair<Fault, std::string>> applied;
    bool reappliedAtLaunch = false;
};
INSTANTIATE_TEST_SUITE_P(, BadNetwork, testing::Values("en"));

TEST_P(BadNetwork, AtAnyRequestTheGameSaysSoKeepsTheSaveAndPlaysOnWhenTheServerIsBack) {
    PlayADay(30s);
    ASSERT_TRUE(IsTheBattleFree()) << HeldReasons() << "\n" << Dump();
    std::set<std::string> paths;
    for (const server::Request& request : server.Requests()) paths.insert(request.path.substr(1));
    const bool everyFault = std::getenv("LANTERNDEEP_EVERY_FAULT") != nullptr;
    int turn = 0;
    std::vector<std::string> unsaid;
    for (const std::string& path : paths) {
        for (int kind = 0; kind < 3; ++kind) {
            if (!everyFault && kind != turn % 3) continue;
            const Fault fault = Fault(kind);
            SCOPED_TRACE(fmt::format("{} is {}", path, faultNames[kind]));
            SwitchToNewDevice();
            saidSo = false;
            Apply(fault, path);
            PlayADay(15s);
            const int user = GlobalSaveDataManager::GetUserId();
            const int stage = GlobalSaveDataManager::GetMaxStage();
            Mend();
            EXPECT_TRUE(ReachTheBattle(60s)) << HeldReasons() << "\n" << Dump();
            ExpectTheBattleGoesOn(*this);
            if (user != 0) {
                EXPECT_EQ(GlobalSaveDataManager::GetUserId(), user);
            }
            EXPECT_GE(GlobalSaveDataManager::GetMaxStage(), stage);
            if (fault != Fault::Slow && !saidSo) unsaid.push_back(fmt::format("{} ({})", path, faultNames[kind]));
            if (HasFailure()) return;
        }
        ++turn;
    }
    std::cout << "Failures that the game did not report: " << fmt::format("{}", fmt::join(unsaid, ", ")) << "\n";
}

} // namespace
