/*
 * Turns deck numbers into save keys and frame lists. Titles, the deck count and the deck in use go
 * through `SaveWrapper`, and frames through `DeckDataManager`. The numbered keys and names are
 * built with `Resolve`, so 0 is replaced by the saved number first: with deck 3 in use,
 * `GetDeckName()` and `GetDeckName(3)` agree. A change of the current deck therefore redirects
 * later calls that pass no number.
 */
#include "collection/deck/deck_set.h"

#include <algorithm>

#include "collection/deck/deck_data_manager.h"
#include "foundation/master/text.h"
#include "foundation/save/save_wrapper.h"

int DeckSet::GetCurrentDeckId() const {
    return SaveWrapper::GetInt(keys.currentDeckId, 1);
}

void DeckSet::SetCurrentDeckId(int deckId) const {
    SaveWrapper::SetInt(keys.currentDeckId, deckId);
}

void DeckSet::InitCurrentDeckFrameNum() const {
    const std::string name = GetDeckName();
    if (DeckDataManager::GetDeckMaxFrameNum(name) == 0) DeckDataManager::SetDeckMaxFrameNum(name, firstFrameNum);
}

int DeckSet::GetMaxDeckNum() const {
    return MAX_DECK_NUM + SaveWrapper::GetInt(keys.maxDeckAddNum);
}

void DeckSet::AddMaxDeckNum(int addNum) const {
    SaveWrapper::AttachInt(keys.maxDeckAddNum, addNum);
}

std::string DeckSet::GetDeckName(int deckId) const {
    return std::string(keys.deck) + std::to_string(Resolve(deckId));
}

std::string DeckSet::GetDeckTitle(int deckId) const {
    const std::string title = SaveWrapper::GetString(std::string(keys.deckTitle) + std::to_string(Resolve(deckId)));
    return title.empty() ? Text("UI_CURRENT_DECK_NO", Resolve(deckId)) : title;
}

void DeckSet::SetDeckTitle(int deckId, std::string_view title) const {
    SaveWrapper::SetString(std::string(keys.deckTitle) + std::to_string(Resolve(deckId)), title);
}

std::vector<int> DeckSet::GetCurrentIds() const {
    return DeckDataManager::GetAllFrameSetId(GetDeckName());
}

std::vector<int> DeckSet::GetAllIdsInDeck() const {
    std::vector<int> ids;
    for (int deckId = 1, last = GetMaxDeckNum(); deckId <= last; ++deckId) {
        for (const int id : DeckDataManager::GetAllFrameSetId(GetDeckName(deckId))) {
            // Empty frames hold 0 and are skipped. Searching what is already gathered keeps the
            // order of first meeting, which a sort would lose.
            if (id > 0 && std::ranges::count(ids, id) == 0) ids.push_back(id);
        }
    }
    return ids;
}

void DeckSet::CopyCurrentDeckTo(int deckId) const {
    DeckDataManager::ExecCopyFrameSetId(GetDeckName(), GetDeckName(deckId));
    // A current deck without a title of its own lends its numbered default to the copy's title.
    SetDeckTitle(deckId, Text("UI_DECK_NAME_AFTER_COPY", GetDeckTitle()));
}
