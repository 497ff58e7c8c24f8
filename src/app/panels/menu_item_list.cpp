/*
 * Keeps the rows in a grid with a note beside it. Removing rows or setting the text works out the
 * note and the growth from what is left, while adding a row simply hides the note.
 */
#include "app/panels/menu_item_list.h"

#include "app/widgets/text_lines.h"

MenuItemList::MenuItemList(int columns) {
    With(gridLayoutGroup = ui::Grid(columns).Gap(theme.gapSmall), emptyText = ui::EmptyNote().Active(false));
}

MenuItemList& MenuItemList::Columns(int count) {
    gridLayoutGroup->Columns(count);
    return *this;
}

MenuItemList& MenuItemList::EmptyText(std::string text) {
    emptyText->SetText(std::move(text));
    RefreshEmptyText();
    return *this;
}

void MenuItemList::DestroyMenuItems(int count) {
    for (Node* row : gridLayoutGroup->Children()) {
        // With five rows, a count of 2 destroys the first two, 9 destroys all, and 0 or less none.
        if (count-- > 0) row->Destroy();
    }
    RefreshEmptyText();
}

void MenuItemList::Truncate(std::size_t count) {
    const std::vector<Node*> rows = gridLayoutGroup->Children();
    for (std::size_t i = count; i < rows.size(); ++i) rows[i]->Destroy();
    RefreshEmptyText();
}

void MenuItemList::RefreshEmptyText() {
    const std::vector<Node*> rows = gridLayoutGroup->Children();
    emptyText->SetActive(rows.empty() && !emptyText->GetText().empty());
    // Only the last row is looked at, so an EmptyNote row followed by others does not make the
    // list grow.
    Grow(emptyText->IsActive() || (!rows.empty() && dynamic_cast<EmptyNote*>(rows.back())) ? 1 : 0);
}

void MenuItemList::OnRowAdded(Widget& row) {
    emptyText->SetActive(false);
    Grow(dynamic_cast<EmptyNote*>(&row) ? 1 : 0);
}
