#pragma once

#include <string>

#include "app/events/notification_manager.h"
#include "battle/clock/stage_state_manager.h"

/// Passes taps on the battle screen's own buttons on to the event bus, while the stage takes such taps.
class StageButtonListener final {
public:
    StageButtonListener() = delete;

    static void OnButtonClick(std::string buttonName) {
        if (!StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_UI_TAP)) return;
        NotificationManager::Notify(OnStageUIButtonClick{std::move(buttonName)});
    }
};
