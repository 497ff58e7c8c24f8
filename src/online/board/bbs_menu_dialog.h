#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "app/widgets/toggle_button_group.h"

class PagedList;
class StampIconListItem;
struct BbsData;

/// One message board: its posts, newest first, and the buttons that add a text or a stamp to it.
///
///     BbsMenuDialog::CreateInstance().Init("BOUNTY", boardId, 0, Text(titleKey), Text(hintKey)).Show();
class BbsMenuDialog final : public MenuDialog {
public:
    /// Stands for the constant POST_ALLOW_MIN_STAGE.
    static constexpr int usualMinStage = -1;

    BbsMenuDialog();
    static BbsMenuDialog& CreateInstance() { return Spawn<BbsMenuDialog>(); }

    /// Anyone may read; posting needs that best stage. The description stands above the text field.
    BbsMenuDialog& Init(std::string_view type, int id, int postAllowMinStage, std::string titleTextString,
                        std::string postDescTextString);
    void Show() { MenuDialog::Show(); }

private:
    void LoadData();
    void AddData(const std::vector<BbsData>& messages);
    void ClearData();
    void DisplayUpdate();

    bool PostStartCheck() const;
    void OnPostButtonClick() { ShowPostDialog(""); }
    void ShowPostDialog(const std::string& defaultText);
    void ConfirmPost(const std::string& text);
    void Send(std::string_view body, int stampId);

    Widget& StampBox();
    void OnOpenStampListButton();
    void OnCloseStampList();
    void OnStampButton(const StampIconListItem& item);
    void OnDecideStamp() { Send("stamp", selectedStampId); }
    void OnProfileButtonClick();

    Handle<PagedList> messageArea;
    Handle<Widget> actions;
    Handle<Widget> stampBox;
    Handle<Button> stampDecideButton;
    ToggleButtonGroup stampToggleGroup;

    std::string bbsType;
    int typeId = 0;
    int minStage = 0;
    std::string postDescText;
    int selectedStampId = 0;
};
