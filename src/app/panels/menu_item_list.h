#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <string>
#include <vector>

#include "engine/ui/ui.h"

class EmptyNote;

/// The rows of a menu, oldest first, in one column or several. While it has none it can say so; while it says so, by
/// its own note or by an `EmptyNote` row, it takes what room its column leaves, so that the note stands in the middle
/// of the empty space. For hundreds of rows of one height, `ListView` is lighter.
class MenuItemList final : public Chainable<MenuItemList, Widget> {
public:
    explicit MenuItemList(int columns = 1);

    MenuItemList& Columns(int count);
    /// Shown while there are no rows. "UI_LIST_EMPTY" suits most lists.
    MenuItemList& EmptyText(std::string text);

    /// Makes it one row per item, and has `fill(row, item)` fill each. Rows are reused, so the scroll position and a
    /// finger resting on a button stay as they are.
    template <std::derived_from<Widget> Row, std::ranges::sized_range Items, class FillRow>
    void SetItems(const Items& items, FillRow fill) {
        Truncate(std::ranges::size(items));
        CreateMenuItems<Row>(static_cast<int>(std::ranges::size(items)) - GetMenuItemObjCount());
        const std::vector<Row*> rows = GetMenuItemObjList<Row>();
        std::size_t next = 0;
        for (const auto& item : items) fill(*rows.at(next++), item);
    }
    /// The same for rows that have a `SetData(item)`.
    template <std::derived_from<Widget> Row, std::ranges::sized_range Items>
    void SetItems(const Items& items) {
        SetItems<Row>(items, [](Row& row, const auto& item) { row.SetData(item); });
    }

    template <std::derived_from<Widget> Row, class... Arguments>
    Row& CreateMenuItemAndGet(Arguments&&... arguments) {
        return AddAndGetMenuItemFromObject(Make<Row>(std::forward<Arguments>(arguments)...));
    }
    /// Returns the new rows.
    template <std::derived_from<Widget> Row>
    std::vector<Row*> CreateMenuItems(int count) {
        std::vector<Row*> rows;
        rows.reserve(std::max(count, 0));
        for (int i = 0; i < count; ++i) rows.push_back(&CreateMenuItemAndGet<Row>());
        return rows;
    }
    template <std::derived_from<Widget> Row>
    Row& AddAndGetMenuItemFromObject(Row& row) {
        gridLayoutGroup->Add(row);
        OnRowAdded(row);
        return row;
    }

    /// The rows of that class.
    template <std::derived_from<Widget> Row = Widget>
    std::vector<Row*> GetMenuItemObjList() const {
        std::vector<Row*> rows;
        for (Node* child : gridLayoutGroup->Children()) {
            if (auto* row = dynamic_cast<Row*>(child)) rows.push_back(row);
        }
        return rows;
    }
    int GetMenuItemObjCount() const { return static_cast<int>(gridLayoutGroup->Children().size()); }

    /// The oldest, up to so many.
    void DestroyMenuItems(int count);
    void DeleteAllMenuItemObjs() { Truncate(0); }

private:
    void Truncate(std::size_t count);
    void RefreshEmptyText();
    void OnRowAdded(Widget& row);

    Handle<Grid> gridLayoutGroup;
    Handle<EmptyNote> emptyText;
};

namespace ui {

inline ::MenuItemList& MenuItemList(int columns = 1) {
    return Make<::MenuItemList>(columns);
}

} // namespace ui
