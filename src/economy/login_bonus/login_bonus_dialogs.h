#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/rewards/reward_menu_dialog.h"
#include "economy/login_bonus/login_bonus_master.h"
#include "economy/roulette/roulette_canvas.h"

// The screens of the login bonus, in the order in which the player meets them.

class LoginBonusTitleMenuDialog final : public MenuDialog {
public:
    LoginBonusTitleMenuDialog();
};

class LoginBonusRouletteCanvas final : public RouletteCanvas {
public:
    LoginBonusRouletteCanvas();

    void SetData(const std::vector<LoginBonusMaster>& rows);
};

/// A reward, with the offer of a video for more. It reports once for each `Show`: true for the video, and then it stays
/// up; false as it closes.
class RewardVideoMenuDialog final : public RewardMenuDialog {
public:
    RewardVideoMenuDialog();

    void Show(std::string videoButtonTitle, std::function<void(bool pressed)> callback);

private:
    bool wasShown = false;
};

/// The sheet, on which today's stamp comes down.
class LoginBonusNoticeMenuDialog final : public MenuDialog {
public:
    LoginBonusNoticeMenuDialog(int today, const LoginSheetMasterManager::Sheet& sheet);
};

/// Thanks the player for that many days. The daily bonus does not open it.
class LoginBonusAnniversaryMenuDialog final : public MenuDialog {
public:
    void Show(int currentCount, int rewardCrystalNum, std::function<void()> callback);
};
