#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class AccountTools;

/// The title scene. Before any button but the account's deletion acts, it asks the server whether the player is banned
/// or the service has ended. Starting goes through the daily backup and the terms of use.
class TitleSceneManager final : public Node {
public:
    /// Set the first time that the player starts play.
    static constexpr std::string_view INIT_FLAG = "INIT_FLAG";
    static constexpr std::string_view CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY = "CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY";
    static constexpr std::string_view TITLE_LEVEL_1_KEY = "TITLE_LEVEL_1_MIN_STAGE";

private:
    void OnCreate() override;
    void OnStart() override;

    void PlayTitleCall();
    void OnButtonClick(const std::string& buttonName);
    Routine PassGate(std::string buttonName);
    void ExecButton(const std::string& command);
    void CheckStart();
    void CheckTerms();
    void StartGame();

    Handle<AccountTools> account;
    Routine gate;
    /// Whose voice greets the player, and answers the start.
    int _titleCallIndex = 0;
    /// The second half of the greeting, still to come.
    TaskHandle _scheduledTitleCall;
};
