#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The player's decks of one kind: how many there are, what they are called, and which is in use. It holds nothing
/// itself; all is in the save. Decks count from 1, and the id `current` stands for the one in use.
class DeckSet final {
public:
    static constexpr int MAX_DECK_NUM = 10;
    static constexpr int current = 0;

    /// Where one kind keeps its decks in the save. A deck's number ends its title's key and its name.
    struct Keys {
        std::string_view currentDeckId;
        std::string_view maxDeckAddNum;
        std::string_view deckTitle;
        std::string_view deck;
    };

    constexpr DeckSet(Keys keys, int firstFrameNum) : keys(keys), firstFrameNum(firstFrameNum) {}

    int GetCurrentDeckId() const;
    void SetCurrentDeckId(int deckId) const;
    /// Gives the current deck its first frames, unless it has some.
    void InitCurrentDeckFrameNum() const;

    int GetMaxDeckNum() const;
    void AddMaxDeckNum(int addNum) const;

    /// Its name in the `DeckDataManager`.
    std::string GetDeckName(int deckId = current) const;
    /// What the player calls it; its number until then.
    std::string GetDeckTitle(int deckId = current) const;
    void SetDeckTitle(int deckId, std::string_view title) const;

    /// The current deck's frames, the empty ones included.
    std::vector<int> GetCurrentIds() const;
    /// What stands in any deck, each once, in the order first met.
    std::vector<int> GetAllIdsInDeck() const;
    /// Overwrites that deck with the current one, and titles it as its copy.
    void CopyCurrentDeckTo(int deckId) const;

private:
    int Resolve(int deckId) const { return deckId == current ? GetCurrentDeckId() : deckId; }

    Keys keys;
    int firstFrameNum;
};
