/*
 * Pages a list and vets posts and text for the boards. A PagedList's owner asks for the page that
 * `Page` names, adds its rows and then calls `EndPage`, which moves the count on; `Clear` goes
 * back to page 1. `CheckMayPost` and `Tamed` stand apart from it and keep no state of their own.
 */
#include "online/board/board_parts.h"

#include "app/dialogs/menu_dialog.h"
#include "app/widgets/text_lines.h"
#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "foundation/save/global_save_data_manager.h"

PagedList::PagedList(std::string emptyNote, std::function<void()> loadNextPage) : Chainable(Axis::Vertical) {
    Gap(theme.gap);
    Add(rows = ui::Column().Gap(theme.gapSmall));
    Add(empty = ui::EmptyNote(std::move(emptyNote)).Active(false));
    Add(nextPageButton = ui::Button(Text("UI_BBS_NEXT_PAGE"), theme.secondary)
                             .Named("next_page")
                             .OnClick(std::move(loadNextPage))
                             .Active(false));
}

void PagedList::EndPage(bool mayHaveMore) {
    ++page;
    nextPageButton->SetActive(mayHaveMore);
    // A page may yield no rows while more may follow; then the button shows and the note stays
    // hidden.
    empty->SetActive(rows->Children().empty() && !mayHaveMore);
}

void PagedList::Clear() {
    page = 1;
    rows->DestroyChildren();
    nextPageButton->SetActive(false);
    empty->SetActive(false);
}

bool CheckMayPost(int minStage, DateTime lastPostDate, Seconds interval) {
    if (GlobalSaveDataManager::GetDefaultDungeonMaxStage() < minStage) {
        MenuDialog::SimpleShow(Text("UI_BBS_POST_NOT_ALLOW_STAGE_DESC", minStage));
        return false;
    }
    // With an interval of 180s, a post made 179s ago is refused and one made 180s ago is not. An
    // interval of 0s skips the wait.
    if (interval > 0s && Clock::Instance().Now() - lastPostDate < interval) {
        MenuDialog::SimpleShow(Text("UI_BBS_POST_NOT_ALLOW_INTERVAL_DESC"));
        return false;
    }
    return true;
}

std::string Tamed(std::string_view text, int longest) {
    std::u32string kept;
    for (const char32_t character : utf8::Decode(utf8::Left(text, longest))) {
        // A line break is judged by what was kept before it, so two in a row stay and further ones
        // go: four breaks between two words become two. Dropped characters are not in `kept`, so
        // they cannot split up such a run.
        const bool isDropped = character == U'\n' ? kept.ends_with(U"\n\n") : utf8::IsControl(character);
        if (!isDropped) kept += character;
    }
    return utf8::Encode(kept);
}
