#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

/// Makes its button open the help on a topic, and remembers which topics the player has seen.
///
///     help = AddHelpButton().Attach<HelpDialogButton>("lab", titleKey, bodyKey, "help_library");
class HelpDialogButton final : public Component {
public:
    using Names = std::vector<std::string>;

    HelpDialogButton() = default;
    HelpDialogButton(std::string key, std::string titleKey, std::string bodyKey, std::string imageName);

    void SetData(std::string key, std::string titleKey, std::string bodyKey, std::string imageName);
    void Show() const { ShowDialog(_key, _titleKey, _bodyKey, _imageName); }
    void CheckAndShow() const { CheckAndShowDialog(_key, _titleKey, _bodyKey, _imageName); }

    /// Opens the help now, and marks the topic as seen.
    static void ShowDialog(std::string key, std::string titleKey, std::string bodyKey, std::string imageName);
    static void ShowDialog(std::string key, std::string titleKey, Names bodyKeys, Names imageNames);
    /// Opens it in a moment, unless the topic was seen before.
    static void CheckAndShowDialog(std::string key, std::string titleKey, std::string bodyKey, std::string imageName);
    static void CheckAndShowDialog(std::string key, std::string titleKey, Names bodyKeys, Names imageNames);

    static bool HasKey(std::string_view key);
    static void SaveKey(std::string_view key);

private:
    void OnCreate() override;

    std::string _key;
    std::string _titleKey;
    std::string _bodyKey;
    std::string _imageName;
};
