#pragma once

#include "app/dialogs/menu_dialog.h"

class MenuItemList;
struct ServantMaster;

/// Lists the stories of one servant after another: closing only hides it.
class CharacterStoryDialog final : public MenuDialog {
public:
    CharacterStoryDialog();

    void Show(const ServantMaster& servantMaster, int servantLv);
    bool Hide() override;

    std::function<void(int storyId)> OnStoryPlay;

private:
    Handle<MenuItemList> rows;
};
