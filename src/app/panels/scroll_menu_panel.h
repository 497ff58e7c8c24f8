#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/panels/menu_item_list.h"
#include "app/panels/menu_panel.h"

/// A panel whose content is one list.
class ScrollMenuPanel : public MenuPanel {
public:
    explicit ScrollMenuPanel(std::string title, Form form = Form::Popup);

    MenuItemList& Rows() { return *contentNodeObj; }

    /// A button that steps through the ways to sort. The panel that wants it places it.
    Button& MakeSortButton(std::function<void(int index)> onSort);
    /// An index past the last label selects the first.
    void SetSortButtonData(std::vector<std::string> labels, int defaultIndex);
    void OnSortButtonClick();
    int GetSortButtonIndex() const { return sortButtonIndex; }

private:
    void SelectSort(int index);

    Handle<MenuItemList> contentNodeObj;
    /// The label of the sort button, once there is one.
    Handle<Label> sortButtonText;
    std::vector<std::string> sortButtonTextList;
    std::function<void(int)> onSortButtonClickCallback;
    int sortButtonIndex = 0;
};

/// A panel whose content is several lists, each under an optional heading. Sections count from 0.
class ScrollMenuPanelMulti : public MenuPanel {
public:
    using MenuPanel::MenuPanel;

    MenuItemList& AddSection(std::string heading = {}, int columns = 1);
    MenuItemList& Rows(int section) { return *contentNodeObjList.at(static_cast<std::size_t>(section)); }

    /// The rows of that class, section by section.
    template <std::derived_from<Widget> Row = Widget>
    std::vector<Row*> GetAllMenuItemObjList() const {
        std::vector<Row*> all;
        for (const Handle<MenuItemList>& section : contentNodeObjList) {
            for (Row* row : section->GetMenuItemObjList<Row>()) all.push_back(row);
        }
        return all;
    }
    void DeleteAllMenuItemObjs();

private:
    std::vector<Handle<MenuItemList>> contentNodeObjList;
};
