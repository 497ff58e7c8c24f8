#include "balance/player.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/units/servant.h"
#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "platform/host.h"
#include "support/shortcuts.h"

namespace {

using Progress = GlobalSaveDataManager;

constexpr Vec2 pileLeft{-290, -240};
constexpr Vec2 pileRight{290, -240};
/// Above the pile, where a held finger makes balls.
constexpr Vec2 holdPoint{0, -60};

/// A session begins at eight in the evening, local time.
DateTime FirstEvening() {
    return DateTime(2030, 6, 15, 11);
}

/// The buttons that close or confirm what has opened, most wanted first. Rewards are taken before anything is closed.
constexpr std::array dismissals{
    "claim_all", "claim",  "receive",  "get",   "yes", "ok", "next",  "skip",
    "leave",     "decide", "close_ad", "close", "2",   "1",  "watch",
};

} // namespace

BalancePlayer::BalancePlayer(Plan plan)
    : Driver({.seed = plan.seed}, std::make_shared<VirtualClock>(FirstEvening(), 9h)),
      plan(plan),
      server({.content = Resources::ContentFolder(), .clock = clock}) {
    options.settings.dataFolder = folder.Path();
    options.settings.deviceLanguage = "en";
    options.settings.serverUrl = server.Url();
    Open();
    SkipFirstStart(server);
    CallOffEvents();
    Launch("stage");
}

BalancePlayer::~BalancePlayer() = default;

void BalancePlayer::Log(std::string_view what) const {
    if (plan.trace) fmt::print(stderr, "[{:7.2f} min] {}\n", active / 1min, what);
}

void BalancePlayer::Play(Seconds activePlay, const std::function<bool()>& stop) {
    const Seconds end = active + activePlay;
    while (active < end && IsRunning() && !stop()) {
        if (AtBattle()) {
            lastAtBattle = active;
        } else if (active - lastAtBattle >= lost) {
            // Whatever holds the screen has no button that it knows: it tells what it saw.
            fmt::print(stderr, "seed {} could not get back to the battle after {:.1f} min:\n{}\n", plan.seed, Minutes(),
                       Dump());
            lastAtBattle = active;
        }
        const bool covered = !AtBattle();
        interrupted = covered && battleInView;
        episodeStart = interruptions.size();
        battleInView = !covered;
        if (ClearPopUps() || !AtBattle()) {
            Leave();
            interrupted = false;
            Note();
            continue;
        }
        Fight(6s);
        if (active >= nextUpgrade) {
            Upgrade();
            nextUpgrade = active + 20s;
        }
        UseSkills();
        if (active >= nextClaim) {
            ClaimMarked();
            nextClaim = active + 3min;
        }
        if (active >= nextDraw) {
            DrawAndBuildDeck();
            // Until a servant fights, the gacha is looked at each minute: the first draw is free.
            nextDraw = active + (milestones.firstServant ? 5min : 1min);
        }
        if (active >= nextModes) {
            PlayModes();
            nextModes = active + modeLook;
        }
        if (active >= nextPrestigeLook) {
            PrestigeIfStalled();
            nextPrestigeLook = active + 1min;
        }
        Note();
        if (active - sessionDone >= plan.sessionLength) {
            TakeABreak(plan.dayLength - plan.sessionLength);
            sessionDone = active;
        }
    }
}

void BalancePlayer::Fight(Seconds length) {
    const Seconds end = active + length;
    while (active < end && IsRunning()) {
        Swing();
        if (!AtBattle()) return;
        if (PressNamed("REVENGE_START")) continue;
    }
}

void BalancePlayer::Swing(const std::function<void()>& afterEach) {
    const auto timed = [&](auto&& step, Seconds span) {
        step();
        active += span;
        if (afterEach) afterEach();
    };
    timed([&] { HoldAt(holdPoint, 0.5s); }, 0.5s);
    timed([&] { Drag(pileLeft, pileRight, 0.5s); }, 0.5s);
    timed([&] { Drag(pileRight, pileLeft, 0.5s); }, 0.5s);
}

std::vector<BalancePlayer::Button> BalancePlayer::Buttons() const {
    std::vector<Button> buttons;
    if (!IsRunning()) return buttons;
    for (const ui::Sighting& seen : ui::Tappables(ui::Reach::ScrolledAwayToo)) {
        if (!seen.widget->IsInteractable()) continue;
        const std::optional<Vec2> point = ui::TapPoint(*seen.widget);
        // Covered, unless it is only scrolled out of sight.
        if (!point && seen.rect.Size() != Vec2()) continue;
        std::vector<std::string> owners;
        for (const Node* node = seen.widget->Parent(); node; node = node->Parent()) owners.push_back(node->name);
        buttons.push_back({seen.widget, seen.widget->name, std::move(owners), seen.text, point});
    }
    return buttons;
}

bool BalancePlayer::Press(const std::function<bool(const Button&)>& wanted) {
    std::vector<Button> buttons = Buttons();
    auto button = std::ranges::find_if(buttons, wanted);
    if (button == buttons.end()) return false;
    if (!button->point) {
        // Scrolled away: a player scrolls to it first.
        ui::ScrollIntoView(*button->widget);
        Pass(0.4s);
        buttons = Buttons();
        button = std::ranges::find_if(buttons, [&](const Button& seen) { return wanted(seen) && seen.point; });
        if (button == buttons.end()) return false;
    }
    Log(fmt::format("tap {} \"{}\"", button->name, button->text));
    TapAt(*button->point);
    Pass(0.4s);
    return true;
}

bool BalancePlayer::PressNamed(std::string_view name, std::string_view owner) {
    return Press([&](const Button& button) {
        return button.name == name && (owner.empty() || std::ranges::find(button.owners, owner) != button.owners.end());
    });
}

void BalancePlayer::Pass(Seconds length) {
    Wait(length);
    active += length;
}

bool BalancePlayer::AtBattle() const {
    return CanTap("#PLAYER") && !CanTap("#close");
}

void BalancePlayer::Leave() {
    for (int i = 0; i < 8 && IsRunning() && !AtBattle(); ++i) {
        if (!ClearPopUps() && !PressNamed("close")) Back(), Pass(0.3s);
    }
}

void BalancePlayer::Upgrade() {
    if (!AtBattle() || !PressNamed("PLAYER")) return;
    Pass(0.3s);
    // A new skill first, since the attack would take every coin; then as many levels as there are coins for.
    for (int i = 0; i < 4 && PressNamed("purchase", "frame1"); ++i) LearnSkill();
    for (int frame = 2; frame <= 6; ++frame) {
        if (PressNamed("purchase", fmt::format("frame{}", frame))) LearnSkill();
    }
    for (int i = 0; i < 200 && PressNamed("purchase", "attack"); ++i) {
    }
    Leave();
}

void BalancePlayer::LearnSkill() {
    // The wheel turns before the offer can be taken.
    for (int i = 0; i < 20 && IsRunning(); ++i) {
        if (PressNamed("purchase", "offer1")) return;
        if (CanTap("#close") && !Sees("#offer1")) return;
        Pass(0.3s);
    }
}

void BalancePlayer::UseSkills() {
    if (!AtBattle()) return;
    // A skill's button takes the touch itself; one that is still charging ignores it.
    // Tapped where they are now, with no wait for them to hold still: a pop-up may open meanwhile.
    std::vector<Vec2> points;
    const std::vector<Button> buttons = Buttons();
    for (int frame = 1; frame <= 6; ++frame) {
        const std::string name = fmt::format("skill{}", frame);
        for (const Button& button : buttons) {
            if (button.name == name && button.point) points.push_back(*button.point);
        }
    }
    for (const Vec2& point : points) {
        if (AtBattle()) TapAt(point);
    }
}

void BalancePlayer::ClaimMarked() {
    if (!AtBattle()) return;
    const auto claim = [&] {
        for (int i = 0;
             i < 30 && Press([](const Button& button) { return button.name == "claim_all" || button.name == "claim"; });
             ++i) {
            ClearPopUps();
        }
    };
    if (PressNamed("MISSION")) {
        for (const char* tab : {"beginner", "daily", "achieve", "event"}) {
            PressNamed(tab);
            claim();
        }
        Leave();
    }
    if (AtBattle() && PressNamed("CONFIG")) {
        if (PressNamed("PRESENT")) claim();
        Leave();
    }
}

void BalancePlayer::DrawAndBuildDeck() {
    if (!AtBattle()) return;
    // A grey draw cannot be paid for, and a preview pays nothing.
    const auto payable = [](const Button& button) {
        const auto* face = dynamic_cast<const ::Button*>(button.widget);
        return button.name.starts_with("draw_") && !text::Contains(button.text, "preview") && face && !face->IsGreyed();
    };
    // Ten at once cost less and promise a rarer one, so they come first when there is enough for them.
    const std::string tenDraws = Text("GACHA_BUTTON_10");
    const auto draw = [&] {
        return Press([&](const Button& button) { return payable(button) && text::Contains(button.text, tenDraws); }) ||
               Press(payable);
    };
    if (PressNamed("GACHA")) {
        for (int i = 0; i < 10 && draw(); ++i) {
            if (Sees(Text("UI_SHOP_CRYSTAL_SHORTAGE_1")) || Sees(Text("UI_SHOP_CRYSTAL_SHORTAGE_2"))) break;
            for (int j = 0; j < 40 && IsRunning() && !CanTap("#GACHA"); ++j) {
                if (!ClearPopUps()) Pass(0.3s);
            }
            if (!PressNamed("GACHA")) break;
        }
        Leave();
    }
    if (AtBattle() && PressNamed("SERVANT")) {
        PressNamed("automatic");
        ClearPopUps();
        LevelUpDeck("servant_");
        Leave();
    }
    if (AtBattle() && PressNamed("ARTIFACT")) {
        EquipArtifacts();
        LevelUpDeck("artifact_");
        Leave();
    }
}

void BalancePlayer::EquipArtifacts() {
    // What waits in storage goes into the deck while it has room: a slot that is shut or taken offers no "select".
    std::vector<std::string> stored;
    for (const Button& button : Buttons()) {
        const bool inStorage = std::ranges::find(button.owners, "storage") != button.owners.end();
        if (inStorage && button.name.starts_with("artifact_")) stored.push_back(button.name);
    }
    for (const std::string& name : stored) {
        if (!PressNamed(name, "storage")) continue;
        const bool equipped = PressNamed("select");
        PressNamed("close");
        if (!equipped) break;
    }
}

void BalancePlayer::LevelUpDeck(std::string_view slot) {
    std::vector<std::string> slots;
    for (const Button& button : Buttons()) {
        const bool inDeck = std::ranges::find(button.owners, "deck") != button.owners.end();
        if (inDeck && button.name.starts_with(slot)) slots.push_back(button.name);
    }
    // The first of the deck leads it, and most effects grow with their servant's level, so it is raised first.
    for (const std::string& name : slots) {
        if (!PressNamed(name, "deck")) continue;
        if (plan.trace) Log(Dump());
        for (int i = 0; i < 40 && (PressNamed("lvup") || PressNamed("limitBreak")); ++i) {
            // The roll plays out before the next step can be taken, and a failed step or a new effect says so. When
            // the button stays dull once the roll is over, there is not enough to pay.
            for (int j = 0; j < 8 && IsRunning() && !CanTap("#lvup") && !CanTap("#limitBreak"); ++j) {
                if (!(CanTap("#1") && PressNamed("1"))) Pass(0.3s);
            }
        }
        PressNamed("close");
    }
}

bool BalancePlayer::Stalled() {
    if (active - lastProgress >= stall) return true;
    if (active - paceSince < paceSpan) return false;
    const bool crawling = furthestOfRun - paceStage < paceStages;
    paceSince = active;
    paceStage = furthestOfRun;
    return crawling;
}

void BalancePlayer::PrestigeIfStalled() {
    if (!AtBattle() || !Stalled()) return;
    if (!PressNamed("PLAYER")) return;
    if (PressNamed("purchase", "prestage") && PressNamed("normal")) {
        Log("prestiges");
        // Through the ceremony and the ad that follows it.
        for (int i = 0; i < 60 && IsRunning() && !AtBattle(); ++i) {
            if (!ClearPopUps()) Pass(0.5s);
        }
        lastProgress = paceSince = active;
        furthestOfRun = paceStage = 0;
    }
    Leave();
}

bool BalancePlayer::ClearPopUps() {
    if (CanTap("#PLAYER")) return false;
    if (interrupted) NoteInterruption();
    if (Sees(Text("UI_SHOP_CRYSTAL_SHORTAGE_1")) && PressNamed("1")) return true;
    // A pack's bonus draw is free, and until it is drawn the next pack among the presents only offers it again.
    if (Sees(Text("UI_SHOP_REWARD_GACHA_NOTE")) && PressNamed("draw_0")) return true;
    if (CanTap("#close_ad")) {
        // An ad that was asked for is watched to the end, for its reward.
        const std::string watched = platform::Translate("PLATFORM_AD_WATCHED");
        for (int i = 0; i < 120 && !Sees(watched); ++i) Pass(0.5s);
        return PressNamed("close_ad");
    }
    for (const char* name : dismissals) {
        if (PressNamed(name)) return true;
    }
    if (plan.trace && !Buttons().empty()) Log("nothing to tap:\n" + Dump());
    Pass(0.5s);
    return true;
}

bool BalancePlayer::DialogOpen() const {
    return std::ranges::any_of(Buttons(), [](const Button& button) {
        return button.point && std::ranges::find(dismissals, button.name) != dismissals.end();
    });
}

void BalancePlayer::NoteInterruption() {
    // A pop-up's body is the longest text on the screen, longer than its buttons and the battle's numbers.
    std::string text;
    for (const ui::Sighting& seen : ui::VisibleTexts()) {
        if (seen.text.size() > text.size()) text = seen.text;
    }
    std::ranges::replace(text, '\n', ' ');
    // One that has not been tapped away yet is the same.
    if (interruptions.size() > episodeStart && interruptions.back().text == text) return;
    interruptions.push_back({Minutes(), Progress::GetCurrentStage() + 1, std::move(text)});
    Log("interrupted by: " + interruptions.back().text);
    if (onInterruption) onInterruption(interruptions.back());
}

void BalancePlayer::NoteTips() {
    // Read from the save, so that a tip tapped away inside a menu counts too.
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) {
        if (tipsSeen.contains(row.id) || !SaveWrapper::GetBool(SpecialDialogManager::GetFlagKey(row))) continue;
        tipsSeen.insert(row.id);
        if (onTip) onTip(row.id, Progress::GetCurrentStage() + 1, Minutes());
    }
}

void BalancePlayer::TakeABreak(Seconds length) {
    Log(fmt::format("puts the phone down for {:.0f} h", length / 1h));
    Suspend();
    MoveClock(length);
    idle += length;
    Resume();
}

void BalancePlayer::Note() {
    const double minutes = Minutes();
    const int best = Progress::GetDefaultDungeonMaxStage();
    const auto mark = [&](std::optional<double>& milestone, bool reached, std::string_view name) {
        if (milestone || !reached) return;
        milestone = minutes;
        Log(fmt::format("reached {}", name));
        if (onMilestone) onMilestone(name, minutes);
    };
    mark(milestones.firstBoss, best >= 10, "the first boss");
    mark(milestones.firstServant, !World::Instance().FindAll<Servant>().empty(), "the first servant");
    mark(milestones.firstPrestige, Progress::GetPrestageCount(Progress::DEFAULT_DUNGEON_DUNGEON_ID) > 0,
         "the first prestige");
    mark(milestones.stage150, best >= 150, "stage 150");
    mark(milestones.stage300, best >= 300, "stage 300");
    mark(milestones.stage1000, best >= 1000, "stage 1000");
    NoteTips();
    // The run's own progress counts: a new run that is still catching up with the best is not stalled.
    if (const int stage = Progress::GetCurrentStage(); stage > furthestOfRun) {
        furthestOfRun = stage;
        lastProgress = active;
    }
    if (curve.empty() || minutes - curve.back().minutes >= 1) {
        if (!plan.shots.empty()) SaveScreenshot(plan.shots / fmt::format("{:04.0f}.png", minutes));
        curve.push_back({minutes, idle / 24h, best, Progress::GetPrestageCount(Progress::DEFAULT_DUNGEON_DUNGEON_ID)});
        if (onCurvePoint) onCurvePoint(curve.back());
    }
}
