/*
 * Lets the player edit the name, comment and title of the public profile through two dialogs.
 * `EditOwnProfile` opens the form with the saved values, and `PickTitle` opens the title list over
 * it. A picked title lands in `chosenTitleId`, which is a draft: it reaches the save together with
 * the two texts when the form is confirmed. Sending comes last, after all three have been saved.
 */
#include "online/profile/profile_edit_menu_dialog.h"

#include "app/widgets/text_lines.h"
#include "engine/ui/text_input.h"
#include "online/profile/title_master.h"
#include "online/profile/user_title_data.h"
#include "online/profile/user_title_frame.h"
#include "online/ranking/ranking_manager.h"

namespace {

constexpr int longestName = 12;
constexpr int longestComment = 36;

/// Being one line tall, it drops line breaks, typed or pasted.
TextInput& OneLineField(int limit) {
    return ui::TextInput(Text("UI_PROFILE_LENGTH_HINT", limit)).Limit(limit);
}

class UserTitleEditItem final : public Widget {
public:
    void SetContents(int titleId, bool isSelected, std::function<void(int)> onSelect) {
        // `SetTitle` hides the badge when the id has no row, and `SetEmpty` shows it again with a
        // blank plate. In the other order the entry for no title would end up hidden.
        UserTitleFrame& badge = Make<UserTitleFrame>().SetTitle(titleId);
        if (titleId == 0) badge.SetEmpty(Text("UI_USERTITLE_EDIT_EMPTY"));
        Button& button =
            ui::Button(Text(isSelected ? "UI_USERTITLE_EDIT_SELECTED" : "UI_USERTITLE_EDIT_SELECT"), theme.accent)
                .Compact()
                .Width(theme.rowButtonWidth)
                .Named(fmt::format("title_{}", titleId))
                .OnClick([titleId, onSelect] { onSelect(titleId); });
        // The title on show cannot be picked again; its button only marks it as selected.
        button.SetInteractable(!isSelected);
        Add(ui::Card(ui::Row(badge, ui::Spacer(), button)).Background(isSelected ? theme.cardSelected : theme.card));
    }
};

} // namespace

UserTitleEditDialog::UserTitleEditDialog() {
    SetTitle(Text("UI_USERTITLE_EDIT_TITLE"));
    SetClosable();
    AddFooter(ui::Note(Text("UI_USERTITLE_EDIT_HINT")));
}

// Adds its rows to the content without clearing it, so call it once for each dialog. `onClose`
// runs when a title is picked, not when the dialog is closed without a choice.
void UserTitleEditDialog::ShowDialog(std::function<void(int)> onClose) {
    closeCallback = std::move(onClose);
    const UserTitleData& titles = UserTitleData::Instance();
    // A negative id counts as no title, so the list then starts with the entry for 0.
    const int current = std::max(titles.CurrentTitle, 0);
    AddItem(current, /*isSelected=*/true);
    // Taking the title off is offered only when one is on. With title 7 on show the list runs 7,
    // 0, then the other owned titles in table order.
    if (current != 0) AddItem(0, /*isSelected=*/false);
    for (const TitleMaster& row : TitleMasterManager::Instance().GetList()) {
        if (row.id != current && titles.HasTitle(row.id)) AddItem(row.id, /*isSelected=*/false);
    }
    Show();
}

void UserTitleEditDialog::AddItem(int titleId, bool isSelected) {
    Content().Add(Make<UserTitleEditItem>()).SetContents(titleId, isSelected, [this](int id) { OnSelect(id); });
}

void UserTitleEditDialog::OnSelect(int titleId) {
    // The choice is reported before the dialog hides, while `closeCallback` is sure to be there
    // still.
    closeCallback(titleId);
    Hide();
}

ProfileEditMenuDialog::ProfileEditMenuDialog() {
    SetTitle(Text("UI_PROFILE_EDIT_TITLE"));
    SetClosable();
    Button& editTitle = ui::Button(Text("UI_PROFILE_BUTTON_TITLE"), theme.accent)
                            .Compact()
                            .Width(theme.rowButtonWidth)
                            .Named("edit_title")
                            .OnClick([this] { PickTitle(); });
    // The handles are filled while the content is built, so `Show` and `UpdateUserTitle` can rely
    // on them from then on.
    AddContent(ui::Section(Text("UI_PROFILE_NAME")), nameInput = OneLineField(longestName).Named("name"),
               ui::Section(Text("UI_PROFILE_COMMENT")), commentInput = OneLineField(longestComment).Named("comment"),
               ui::Section(Text("DEFINE_TITLE")), ui::Row(titleFrame = Make<UserTitleFrame>(), ui::Spacer(), editTitle),
               ui::Note(Text("UI_PROFILE_PUBLIC_NOTICE")));
    AddButton(Text("UI_PROFILE_BUTTON_UPDATE"));
}

void ProfileEditMenuDialog::EditOwnProfile(std::function<void()> onSent) {
    // `onSent` is captured by value because this runs when the form is confirmed, long after
    // `EditOwnProfile` has returned.
    const auto saveAndSend = [onSent](const std::string& name, const std::string& comment, int titleId) {
        RankingManager::SetPlayerName(name);
        RankingManager::SetPlayerComment(comment);
        UserTitleData::Instance().SetTitle(titleId);
        // The request is given no values, only a callback, so the three saves have to come before
        // it.
        RankingManager::SendUserProfile([onSent](bool isSent) {
            if (isSent && onSent) onSent();
        });
    };
    CreateInstance().Show(RankingManager::GetPlayerName(), RankingManager::GetPlayerComment(), saveAndSend);
}

void ProfileEditMenuDialog::Show(const std::string& name, const std::string& comment, EditCallback callback) {
    // Each opening starts from the saved title, which drops a pick that was never confirmed.
    chosenTitleId = UserTitleData::Instance().CurrentTitle;
    UpdateUserTitle();
    nameInput->SetText(name);
    commentInput->SetText(comment);
    MenuDialog::Show([this, callback](int pressed) {
        // 1 stands for the update button. After any other answer the texts and the chosen title
        // are not reported, so nothing is saved.
        if (pressed == 1) callback(nameInput->GetText(), commentInput->GetText(), chosenTitleId);
    });
}

void ProfileEditMenuDialog::PickTitle() {
    // The title list is a dialog of its own, so `Guard` ties its answer to this form, whose
    // members the callback changes.
    Spawn<UserTitleEditDialog>().ShowDialog(Guard([this](int titleId) {
        chosenTitleId = titleId;
        UpdateUserTitle();
    }));
}

void ProfileEditMenuDialog::UpdateUserTitle() {
    titleFrame->SetTitle(chosenTitleId);
    // Has to follow `SetTitle`, which hides the frame for an id without a row.
    if (chosenTitleId == 0) titleFrame->SetEmpty(Text("UI_USERTITLE_EMPTY"));
}
