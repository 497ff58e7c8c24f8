#pragma once

#include <string>
#include <vector>

#include "collection/deck/deck_set.h"
#include "collection/servant/user_servant_data.h"
#include "engine/core/big_int.h"

/// The saved servant decks, and what the current one is worth with the bonuses now in force.
class ServantDeck {
public:
    static constexpr int frameCount = 7;
    /// The current deck's id, the number of decks and their titles.
    static constexpr DeckSet decks{{.currentDeckId = "SERVANT_CURRENT_DECK_ID_SAVE_KEY",
                                    .maxDeckAddNum = "SERVANT_MAX_DECK_ADD_NUM_SAVE_KEY",
                                    .deckTitle = "SERVANT_DECK_TITLE_SAVE_KEY",
                                    .deck = "SERVANT_DECK_"},
                                   frameCount};

    static std::string GetServantDeckName(int deckId = DeckSet::current) { return decks.GetDeckName(deckId); }
    static std::string GetServantDeckTitle(int deckId) { return decks.GetDeckTitle(deckId); }
    static void SetServantDeckTitle(int deckId, std::string_view title) { decks.SetDeckTitle(deckId, title); }
    static std::vector<int> GetAllServantIdsInDeck() { return decks.GetAllIdsInDeck(); }

    /// The filled frames of the current deck, in order.
    static std::vector<UserServantData> GetCurrentDeckServants();
    static bool IsInCurrentDeck(int servantId);
    static int GetCurrentDeckServantCount();

    /// One servant's share of the deck's attack per second, without the bonuses of running skills.
    static float GetAttackPerSecondWithBonus(const UserServantData& servant);
    /// The sum of those shares, over the servants that may move.
    static int GetCurrentDeckAllServantAttack();
    /// Shots per second.
    static float GetServantBallPerSec();
    static BigInt GetServantDamagePerSec(bool isRemoveSkillEffect);

    /// The best `GetCurrentDeckAllServantAttack` so far.
    static int GetMaxAttackPerSec();
    static void SetMaxAttackPerSec(int attack);
    static void UpdateMaxPerSecIfUpdated();

protected:
    ServantDeck() = default;
};
