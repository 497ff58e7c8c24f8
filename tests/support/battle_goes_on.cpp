#include "support/battle_goes_on.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/clock/stage_state_manager.h"
#include "battle/clock/stage_timer.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widget.h"
#include "foundation/master/text.h"

namespace {

bool AwaitTheBattle(Driver& driver, Seconds limit) {
    for (Seconds waited = 0s; driver.IsRunning() && waited < limit; waited += Driver::frameLength) {
        if (IsTheBattleFree()) return true;
        driver.Step();
    }
    return driver.IsRunning() && IsTheBattleFree();
}

} // namespace

bool IsTheBattleFree() {
    using enum StageStateManager::TYPE;
    const StageTimer* timer = StageTimer::Existing();
    const StageStateManager* state = StageStateManager::Existing();
    return World::Instance().SceneName() == "stage" && timer && state && !timer->IsPause() &&
           state->IsEnable(STAGE_OBJ_TAP) && state->IsEnable(STAGE_UI_TAP) && state->IsEnable(GLOBAL_MENU_TAP) &&
           state->IsEnable(STAGE_OBJ_POP);
}

std::string HeldReasons() {
    std::string held;
    if (const StageTimer* timer = StageTimer::Existing()) {
        for (const std::string& reason : timer->PauseReasons()) held += " clock:" + reason;
    }
    if (const StageStateManager* state = StageStateManager::Existing()) {
        for (int type = 0; type < 4; ++type) {
            for (const std::string& reason : state->DisableReasons(StageStateManager::TYPE(type)))
                held += fmt::format(" input{}:{}", type, reason);
        }
    }
    return held;
}

bool AcceptADownload(Driver& driver) {
    if (World::Instance().SceneName() != "asset_download") return false;
    for (const char* way : {"#2", "#screen"}) {
        if (driver.CanTap(way)) {
            driver.Tap(way);
            return true;
        }
    }
    return false;
}

void TapSomething(Driver& driver, std::mt19937& random) {
    std::vector<Vec2> reachable;
    for (const ui::Sighting& seen : ui::Tappables()) {
        if (!seen.widget->IsInteractable()) continue;
        if (const std::optional<Vec2> point = ui::TapPoint(*seen.widget)) reachable.push_back(*point);
    }
    if (reachable.empty()) return driver.Wait(0.5s);
    const int chosen = std::uniform_int_distribution(0, static_cast<int>(reachable.size()) - 1)(random);
    driver.TapAt(reachable[chosen]);
}

void CloseSomething(Driver& driver, int tries, std::mt19937& random) {
    if (AcceptADownload(driver)) return;
    if (World::Instance().SceneName() != "stage") {
        // On the way in again: the title, the terms, a download; or on the way back from the story scenes, whose
        // menus lead to lists and editors that a random tap would keep opening.
        for (const char* way : {"#start", "#2", "#screen", "#ok", "#close", "#back"}) {
            if (driver.CanTap(way)) return driver.Tap(way);
        }
        return TapSomething(driver, random);
    }
    // Now and then, before the ways out and at random: a way out and its way back (a button that asks, and the answer
    // no) can take turns for ever, and a tap at any fixed spacing may always find the same screen of the two.
    if (tries > 0 && std::bernoulli_distribution(1.0 / 3)(random)) return TapSomething(driver, random);
    // Giving up a preview draw's result asks first, and the answer no only leads back to the result, whose close button
    // asks again: say yes.
    if (driver.Sees(Text("UI_CREDIT_GACHA_CANCEL_CONFIRM")) && driver.CanTap("#2")) return driver.Tap("#2");
    // A preview draw's result closes only by its own button, which the back key does not reach.
    for (const char* way : {"#close", "#credit_cancel", "#leave", "#no", "#1", "#ok", "#next", "#screen"}) {
        if (driver.CanTap(way)) return driver.Tap(way);
    }
    driver.Back();
}

void ExpectTheBattleGoesOn(Driver& driver, std::mt19937& random) {
    for (int tries = 0; tries < 45; ++tries) {
        if (AwaitTheBattle(driver, 5s)) return;
        if (!driver.IsRunning()) {
            driver.Launch();
            continue;
        }
        CloseSomething(driver, tries, random);
        driver.Wait(0.5s);
    }
    ADD_FAILURE() << "The battle does not go on; held:" << HeldReasons() << "\n" << driver.Dump();
    driver.Restart(); // so that the rest of the run is still worth something
}

void ExpectTheBattleGoesOn(Driver& driver) {
    std::mt19937 random(1);
    ExpectTheBattleGoesOn(driver, random);
}
