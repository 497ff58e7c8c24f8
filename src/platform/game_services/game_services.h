#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/singleton_component.h"

namespace platform {

struct Achievement {
    std::string id;
    std::string nameKey;
    /// Its text takes the goal as its argument.
    std::string descriptionKey;
    int goal = 0;
    std::string icon;
    /// From 0 to 100.
    int progress = 0;

    bool IsUnlocked() const { return progress >= 100; }
};

/// Sign-in and achievements, with a profile on this machine for an account. A silent sign-in succeeds unless the player
/// has signed out on the achievements page, so a first start shows nothing.
class GameServices final : public SingletonComponent<GameServices, Lifetime::Run> {
public:
    using Answer = std::function<void(bool signedIn)>;

    /// Tells the platform which achievements the game has.
    void Activate(std::vector<Achievement> list) { achievements = std::move(list); }

    bool IsSignedIn() const { return signedIn; }
    void SignInSilently(Answer answer);
    /// Asks the player.
    void SignIn(Answer answer);
    /// Is remembered over a restart.
    void SignOut();

    /// Progress never falls. Both do nothing while signed out.
    void ReportProgress(const std::string& id, int percent);
    void ShowAchievements();

    /// When false, every sign-in fails without asking.
    bool available = true;
    const std::vector<Achievement>& Achievements() const { return achievements; }

private:
    void OnCreate() override;
    void RememberSignedOut(bool value);

    std::vector<Achievement> achievements;
    bool signedIn = false;
    bool signedOutByPlayer = false;
};

} // namespace platform
