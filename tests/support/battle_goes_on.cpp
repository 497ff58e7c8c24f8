#include "support/battle_goes_on.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/clock/stage_state_manager.h"
#include "battle/clock/stage_timer.h"
#include "drive/driver.h"
#include "engine/scene/world.h"

namespace {

bool Await(Driver& driver, Seconds limit) {
    for (Seconds waited = 0s; waited < limit; waited += Driver::frameLength) {
        if (IsTheBattleFree()) return true;
        driver.Step();
    }
    return IsTheBattleFree();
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

void CloseSomething(Driver& driver) {
    if (World::Instance().SceneName() != "stage") {
        driver.Quit();
        return driver.Launch("stage");
    }
    for (const char* way : {"#close", "#no", "#1", "#ok", "#screen"}) {
        if (driver.CanTap(way)) return driver.Tap(way);
    }
    driver.Back();
}

void ExpectTheBattleGoesOn(Driver& driver) {
    for (int tries = 0; tries < 30; ++tries) {
        if (Await(driver, 5s)) return;
        CloseSomething(driver);
        driver.Wait(0.5s);
    }
    ADD_FAILURE() << "The battle does not go on; held:" << HeldReasons() << "\n" << driver.Dump();
    driver.Restart(); // so that the rest of the run is still worth something
}
