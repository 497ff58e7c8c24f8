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

    /// The kind, "SERVANT" or "ARTIFACT", begins its save keys and its decks' names.
    constexpr DeckSet(std::string_view kind, int firstFrameNum) : kind(kind), firstFrameNum(firstFrameNum) {}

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
    std::string Key(std::string_view suffix) const;
    int Resolve(int deckId) const { return deckId == current ? GetCurrentDeckId() : deckId; }

    std::string_view kind;
    int firstFrameNum;
};
