#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/ui/box.h"

// What the message boards and the question board have in common.

/// Rows that arrive a page at a time, above a button that asks for more. Journeys find it as "#next_page".
class PagedList final : public Chainable<PagedList, Box> {
public:
    /// The note shows when a page has come and there are still no rows.
    PagedList(std::string emptyNote, std::function<void()> loadNextPage);

    /// The page to ask for, from 1.
    int Page() const { return page; }
    void AddRow(Widget& row) { rows->Add(row); }
    /// Follows the rows of a page.
    void EndPage(bool mayHaveMore);
    void Clear();

private:
    Handle<Box> rows;
    Handle<Widget> empty;
    Handle<Widget> nextPageButton;
    int page = 1;
};

/// Whether the player has come far enough, and has waited long enough since the last post. If not, a dialog says why.
bool CheckMayPost(int minStage, DateTime lastPostDate, Seconds interval);

/// A stranger's text made fit for a `Plain` label: valid UTF-8, at most that long, and without runs of blank lines.
std::string Tamed(std::string_view text, int longest);
