/*
 * Builds panels around one list or several, and keeps the sort button's label in step with its
 * index. Labels and button may come in either order, as both go through `SelectSort`, which writes
 * the text once both exist.
 */
#include "app/panels/scroll_menu_panel.h"

#include "app/widgets/text_lines.h"

ScrollMenuPanel::ScrollMenuPanel(std::string title, Form form) : MenuPanel(std::move(title), form) {
    AddContent(contentNodeObj = ui::MenuItemList());
}

Button& ScrollMenuPanel::MakeSortButton(std::function<void(int)> onSort) {
    onSortButtonClickCallback = std::move(onSort);
    Button& sortButton = ui::Button("").Compact().Named("sort").OnClick([this] { OnSortButtonClick(); });
    sortButtonText = sortButton.Caption();
    SelectSort(sortButtonIndex);
    return sortButton;
}

void ScrollMenuPanel::SetSortButtonData(std::vector<std::string> labels, int defaultIndex) {
    sortButtonTextList = std::move(labels);
    SelectSort(defaultIndex);
}

void ScrollMenuPanel::OnSortButtonClick() {
    SelectSort(sortButtonIndex + 1);
    // Gets the index after the step. Setting the labels or making the button does not call it.
    if (onSortButtonClickCallback) onSortButtonClickCallback(sortButtonIndex);
}

void ScrollMenuPanel::SelectSort(int index) {
    // With three labels, a press at 2 asks for 3, which is out of range and wraps to 0.
    sortButtonIndex = index >= 0 && index < std::ssize(sortButtonTextList) ? index : 0;
    if (sortButtonText && !sortButtonTextList.empty()) {
        sortButtonText->SetText(sortButtonTextList[static_cast<std::size_t>(sortButtonIndex)]);
    }
}

MenuItemList& ScrollMenuPanelMulti::AddSection(std::string heading, int columns) {
    if (!heading.empty()) AddContent(ui::Section(std::move(heading)));
    return *contentNodeObjList.emplace_back(Content().Add(ui::MenuItemList(columns)));
}

void ScrollMenuPanelMulti::DeleteAllMenuItemObjs() {
    // Empties the lists but keeps them, so section numbers stay valid.
    for (const Handle<MenuItemList>& section : contentNodeObjList) section->DeleteAllMenuItemObjs();
}
