#pragma once

#include "platform/game_services/game_services.h"
#include "platform/system_screen.h"

namespace platform {

/// Asks whether to sign in with this machine's profile.
class SignInPage final : public SystemScreen {
public:
    explicit SignInPage(std::function<void(bool agreed)> answer);

private:
    void OnBack() override;

    std::function<void(bool)> answer;
};

/// Lists the achievements, won and still to win, and lets the player sign out.
class AchievementsPage final : public SystemScreen {
public:
    explicit AchievementsPage(GameServices& services);
};

} // namespace platform
