/*
 * Fills one reusable dialog with a row for each story of the given servant, after clearing the
 * rows of the servant before.
 */
#include "story/replay/character_story_dialog.h"

#include "app/panels/menu_item_list.h"
#include "collection/servant/servant_master.h"
#include "story/replay/story_replay_menu_container.h"

CharacterStoryDialog::CharacterStoryDialog() : MenuDialog(SIZE::LARGE) {
    SetTitle(Text("UI_STORY_CHARACTER_TITLE"));
    SetClosable();
    AddContent(rows = ui::MenuItemList());
    SetActive(false);
}

void CharacterStoryDialog::Show(const ServantMaster& servantMaster, int servantLv) {
    rows->DeleteAllMenuItemObjs();
    // Ids and levels are parallel lists, and the shorter sets the number of rows: three ids with
    // two levels give two.
    for (std::size_t i = 0; i < std::min(servantMaster.story_ids.size(), servantMaster.story_levels.size()); ++i) {
        auto& row = rows->CreateMenuItemAndGet<CharacterStoryMenuContainer>();
        row.SetData(servantMaster, i, servantLv >= servantMaster.story_levels[i]);
        // Each row takes its own copy, so OnStoryPlay must be set before Show.
        row.SetPlayButtonClickCallback(OnStoryPlay);
    }
    MenuDialog::Show();
}

bool CharacterStoryDialog::Hide() {
    HideWithoutDestroy();
    return true;
}
