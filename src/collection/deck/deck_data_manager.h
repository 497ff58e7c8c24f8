#pragma once

#include <string>
#include <vector>

/// The saved frames of every deck, by the deck's name. Frames count from 0 and hold an id, or 0 when they are empty.
/// An id stands in at most one frame of a deck.
class DeckDataManager final {
public:
    static constexpr int noFrame = -1;

    DeckDataManager() = delete;

    static int GetDeckMaxFrameNum(const std::string& deckName);
    static void SetDeckMaxFrameNum(const std::string& deckName, int setNum);
    static void AttachDeckMaxFrameNum(const std::string& deckName, int addNum);

    static int GetFrameSetId(const std::string& deckName, int frameNo);
    static std::vector<int> GetAllFrameSetId(const std::string& deckName);
    /// Takes the id out of any other frame.
    static void SetFrameSetId(const std::string& deckName, int frameNo, int setId);
    static void ClearFrame(const std::string& deckName, int frameNo) { SetFrameSetId(deckName, frameNo, 0); }
    static void ClearAllFrame(const std::string& deckName);
    static void SwapFrameSetId(const std::string& deckName, int frameNo1, int frameNo2);
    /// The frame count is not copied.
    static void ExecCopyFrameSetId(const std::string& fromDeckName, const std::string& toDeckName);

    /// These two give the first such frame, or `noFrame`.
    static int GetFrameIdFromSetId(const std::string& deckName, int setId);
    static int GetMinNotSetFrameId(const std::string& deckName) { return GetFrameIdFromSetId(deckName, 0); }
    static bool IsIdAlreadySet(const std::string& deckName, int setId) {
        return GetFrameIdFromSetId(deckName, setId) != noFrame;
    }
};
