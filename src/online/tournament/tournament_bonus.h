#pragma once

#include "engine/core/big_int.h"

struct TournamentData;
struct TournamentMaster;

/// What raises the score of a battle in one round of a tournament, as things stand now. A bonus is a whole percent,
/// and its rate is the factor that it comes to. Rates multiply in single precision, so 5% scores as 4%.
class TournamentBonus final {
public:
    static constexpr int TOURNAMENT_SCORE_DIV = 100;

    TournamentBonus(const TournamentMaster& master, const TournamentData& data, int roundId)
        : master(master), data(data), roundId(roundId) {}

    int CalculateBoosterBonus(int boosterCount) const;
    int CalculateMagicBonus(int magicCount) const;
    /// It grows by the hour through the round, and faster for the side that trails.
    int CalculateTimeBonus() const;
    /// For having the block's leader, or the tournament's favourites, in the deck.
    int CalculateServantBonus() const;
    bool IsSuperiority() const;

    float CalculateBoosterBonusRate(int boosterCount) const { return Rate(CalculateBoosterBonus(boosterCount)); }
    float CalculateMagicBonusRate(int magicCount) const { return Rate(CalculateMagicBonus(magicCount)); }
    float CalculateTimeBonusRate() const { return Rate(CalculateTimeBonus()); }
    float CalculateTeamMatchBonusRate() const { return Rate(CalculateServantBonus()); }
    float Multiplier(int magicCount, int boosterCount) const;

    static BigInt Score(const BigInt& damage, float multiplier);
    /// The leader of the block that the player joined.
    int LeaderId() const;

private:
    static float Rate(int percent) { return 1 + static_cast<float>(percent) / 100; }

    const TournamentMaster& master;
    const TournamentData& data;
    int roundId;
};
