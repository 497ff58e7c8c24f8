#pragma once

#include "engine/ui/canvas.h"
#include "story/maker/user_story_data.h"

class Button;
class Dropdown;
class Label;
class TextInput;
struct StoryMakerAssetMaster;

/// Where the player writes a story, a page at a time, and posts it. It works on a copy of the saved draft, and writes
/// the copy back when asked to, and when the game quits under it, which the back key offers here.
class StoryMakerEditor final : public Canvas {
public:
    static constexpr int SEND_MIN_PAGE_NUM = 3;
    static constexpr int SEND_MIN_TEXT_NUM = 15;
    static constexpr int SEND_INTERVAL_HOURS = 24;

    StoryMakerEditor();

    /// "page_up", "page_down", "page_add", "menu", "play", "back" or "complete": the buttons' names.
    void OnEditModeButtonClick(std::string_view buttonName);

private:
    void OnQuit() override;
    Button& MakeButton(Button& button, std::string buttonName);
    StoryData& CurrentPage() { return userStoryData.list.at(static_cast<std::size_t>(currentPageNum)); }
    int PageCount() const { return static_cast<int>(userStoryData.list.size()); }

    void TurnTo(int pageNum);
    void UpdatePageState();
    void UpdateBgmState();
    void OnInputFieldValueChanged(const std::string& typed);
    void OnBgmDropdownValueChanged();

    void ShowMenu();
    void DeleteCurrentPage();
    void DeleteAllPage();
    void AskToLeave();

    void ExecPost();
    /// If not, a dialog says why.
    bool CheckMayPost() const;
    void Send();

    UserStoryData userStoryData;
    int currentPageNum = 0;
    std::vector<const StoryMakerAssetMaster*> assetMasterBgmList;

    Handle<Label> pageText;
    Handle<Button> pageUpButton;
    Handle<Button> pageDownButton;
    Handle<Button> pageAddButton;
    Handle<TextInput> inputField;
    Handle<Dropdown> bgmDropdown;
    Handle<Dropdown> charaDropdown;
};
