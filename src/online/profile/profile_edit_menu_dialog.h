#pragma once

#include <functional>
#include <string>

#include "app/dialogs/menu_dialog.h"

class TextInput;
class UserTitleFrame;

/// Lists the titles that the player owns, the one on show first, and reports the one that is picked; 0 for none.
class UserTitleEditDialog final : public MenuDialog {
public:
    UserTitleEditDialog();

    void ShowDialog(std::function<void(int titleId)> onClose);
    void OnSelect(int titleId);

private:
    void AddItem(int titleId, bool isSelected);

    std::function<void(int)> closeCallback;
};

/// Edits the public name, comment and title. It only reports them; `EditOwnProfile` also saves and sends them.
class ProfileEditMenuDialog final : public MenuDialog {
public:
    using EditCallback = std::function<void(const std::string& name, const std::string& comment, int titleId)>;

    ProfileEditMenuDialog();
    static ProfileEditMenuDialog& CreateInstance() { return Spawn<ProfileEditMenuDialog>(); }

    /// `onSent` runs once the server has taken the edit, so `Guard` it. An edit that fails to arrive stays saved.
    static void EditOwnProfile(std::function<void()> onSent);

    void Show(const std::string& name, const std::string& comment, EditCallback callback);

private:
    void PickTitle();
    void UpdateUserTitle();

    Handle<TextInput> nameInput;
    Handle<TextInput> commentInput;
    Handle<UserTitleFrame> titleFrame;
    int chosenTitleId = 0;
};
