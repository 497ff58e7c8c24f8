/*
 * Works out the bonuses for one round and turns damage into a score. `Multiplier` joins four rates
 * into one factor when a battle is entered. `Score` needs no instance, so the stored factor can be
 * applied once the battle is over.
 */
#include "online/tournament/tournament_bonus.h"

#include <algorithm>

#include "battle/status/effect_master.h"
#include "collection/servant/servant_deck.h"
#include "online/tournament/tournament_data.h"
#include "online/tournament/tournament_master.h"

int TournamentBonus::CalculateBoosterBonus(int boosterCount) const {
    return boosterCount * master.booster_bonus;
}

int TournamentBonus::CalculateMagicBonus(int magicCount) const {
    // The first magic earns nothing extra: at a `magic_bonus` of 50, 1 magic gives 0 and 3 give
    // 100. The count must be at least 1, or the bonus turns negative.
    return (magicCount - 1) * master.magic_bonus;
}

int TournamentBonus::CalculateTimeBonus() const {
    const TournamentData::RoundData& round = *data.GetRoundData(roundId);
    const auto wholeHoursTo = [&round](std::int64_t time) {
        constexpr int secondsPerHour = 3600;
        const std::int64_t wholeHours = (time - round._dateFrom) / secondsPerHour;
        return static_cast<float>(wholeHours);
    };
    // Only whole hours count: 12 h 59 min into a 48-hour round is 12 / 48 = 0.25, which makes 10
    // of a bonus of 40. The minimum of 1 avoids dividing by 0 in a round shorter than an hour.
    const float progress = wholeHoursTo(UnixNow()) / std::max(wholeHoursTo(round._dateTo), 1.0f);
    return SaturateToInt(progress * static_cast<float>(IsSuperiority() ? master.time_bonus : master.inferiority_bonus));
}

int TournamentBonus::CalculateServantBonus() const {
    int sum = 0;
    for (const EffectData& effect : EffectMasterManager::Instance().GetEffectDataList(master.servant_effect_id, 1)) {
        const bool isForLeader = effect.effect_type == EffectType::TOURNAMENT_MATCH_BONUS;
        const bool isForServant = effect.effect_type == EffectType::TOURNAMENT_SERVANT_BONUS &&
                                  effect.effect_condition_type == EffectCondition::servant;
        if (!isForLeader && !isForServant) continue;
        // `LeaderId` is the servant of the chosen block, not the leader of the player's deck;
        // being in the deck is enough.
        if (ServantDeck::IsInCurrentDeck(isForLeader ? LeaderId() : effect.effect_condition_type_arg)) {
            sum += effect.WholeArg();
        }
    }
    return sum;
}

bool TournamentBonus::IsSuperiority() const {
    return data.IsSuperiority(roundId);
}

float TournamentBonus::Multiplier(int magicCount, int boosterCount) const {
    return CalculateBoosterBonusRate(boosterCount) * CalculateMagicBonusRate(magicCount) * CalculateTimeBonusRate() *
           CalculateTeamMatchBonusRate();
}

BigInt TournamentBonus::Score(const BigInt& damage, float multiplier) {
    // Two decimals of the factor count, and the rest is whole-number arithmetic: 2000 damage at
    // 1.5 gives 2000 * 150 / 100 = 3000, before the last division.
    return damage * SaturateToInt(multiplier * 100.0f) / 100 / TOURNAMENT_SCORE_DIV;
}

int TournamentBonus::LeaderId() const {
    const int blockId = data.GetRoundData(roundId)->_selectedBlockId;
    return TournamentBlockMasterManager::Instance().Get(master.block_table_id, blockId).servant_id;
}
