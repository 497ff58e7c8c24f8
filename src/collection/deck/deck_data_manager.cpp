/*
 * Keeps, for each deck name, the number of frames and the set id in each frame, as separate
 * integers in the save. Frames count from 0, and the loops stop at the stored number, so a frame
 * beyond it is neither listed, searched nor cleared by them. Swapping and copying write through
 * `SetFrameSetId`, which keeps a set from occupying two frames of one deck.
 */
#include "collection/deck/deck_data_manager.h"

#include <algorithm>

#include "foundation/save/save_wrapper.h"

namespace {

std::string CountKey(const std::string& deckName) {
    return "DECK_MAX_FRAME_NUM_SAVE_KEY_" + deckName;
}

// Frame 2 of a deck named "A" is stored under "FRAME_SET_ID_SAVE_KEY_A_2". Changing the pattern
// would cut off what is already saved.
std::string FrameKey(const std::string& deckName, int frameNo) {
    return "FRAME_SET_ID_SAVE_KEY_" + deckName + "_" + std::to_string(frameNo);
}

} // namespace

int DeckDataManager::GetDeckMaxFrameNum(const std::string& deckName) {
    return SaveWrapper::GetInt(CountKey(deckName));
}

void DeckDataManager::SetDeckMaxFrameNum(const std::string& deckName, int setNum) {
    SaveWrapper::SetInt(CountKey(deckName), setNum);
}

void DeckDataManager::AttachDeckMaxFrameNum(const std::string& deckName, int addNum) {
    SaveWrapper::AttachInt(CountKey(deckName), addNum);
}

int DeckDataManager::GetFrameSetId(const std::string& deckName, int frameNo) {
    return SaveWrapper::GetInt(FrameKey(deckName, frameNo));
}

std::vector<int> DeckDataManager::GetAllFrameSetId(const std::string& deckName) {
    std::vector<int> ids;
    for (int frame = 0, count = GetDeckMaxFrameNum(deckName); frame < count; ++frame) {
        ids.push_back(GetFrameSetId(deckName, frame));
    }
    return ids;
}

// A set moves rather than doubles: frames that already hold it are cleared first, in a loop in
// case there are several. 0 stands for an empty frame and may repeat.
void DeckDataManager::SetFrameSetId(const std::string& deckName, int frameNo, int setId) {
    while (setId != 0 && IsIdAlreadySet(deckName, setId)) ClearFrame(deckName, GetFrameIdFromSetId(deckName, setId));
    SaveWrapper::SetInt(FrameKey(deckName, frameNo), setId);
}

void DeckDataManager::ClearAllFrame(const std::string& deckName) {
    for (int frame = 0, count = GetDeckMaxFrameNum(deckName); frame < count; ++frame) ClearFrame(deckName, frame);
}

void DeckDataManager::SwapFrameSetId(const std::string& deckName, int frameNo1, int frameNo2) {
    // Must be read before the first write. With 7 and 9 in the frames, writing 9 to the first
    // clears the second, which then receives the remembered 7.
    const int first = GetFrameSetId(deckName, frameNo1);
    SetFrameSetId(deckName, frameNo1, GetFrameSetId(deckName, frameNo2));
    SetFrameSetId(deckName, frameNo2, first);
}

void DeckDataManager::ExecCopyFrameSetId(const std::string& fromDeckName, const std::string& toDeckName) {
    // Read in full before the target is cleared. Empty frames are copied as 0, so the sets keep
    // their positions.
    const std::vector<int> ids = GetAllFrameSetId(fromDeckName);
    ClearAllFrame(toDeckName);
    int frame = 0;
    for (const int id : ids) SetFrameSetId(toDeckName, frame++, id);
}

// Gives the first match, or `noFrame` if there is none; asked for 0, it finds the first frame that
// holds 0.
int DeckDataManager::GetFrameIdFromSetId(const std::string& deckName, int setId) {
    const std::vector<int> ids = GetAllFrameSetId(deckName);
    const auto found = std::ranges::find(ids, setId);
    return found == ids.end() ? noFrame : static_cast<int>(found - ids.begin());
}
