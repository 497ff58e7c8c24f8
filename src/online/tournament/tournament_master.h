#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"
#include "foundation/time/date_util.h"

/// One tournament of the year. The server divides its window into the three rounds. Bonuses are percents.
struct TournamentMaster {
    bool IsOpen() const { return DateUtil::IsAvailableDate(*this); }

    int id = 0;
    std::string date_from;
    std::string date_to;
    int dungeon_id = 0;
    std::string name_key;
    std::string image_name;
    int ranking_reward_id = 0;
    int round_ranking_reward_id = 0;
    int round_winner_reward_id = 0;
    int block_table_id = 0;
    /// What the bonus has grown to by the end of a round, while the player's block leads or trails.
    int time_bonus = 0;
    int inferiority_bonus = 0;
    int servant_effect_id = 0;
    /// For each point of magic beyond the first.
    int magic_bonus = 0;
    /// The most boosters that one battle may use.
    int booster_liimt = 0;
    int booster_bonus = 0;
    RECORD_FIELDS(id, date_from, date_to, dungeon_id, name_key, image_name, ranking_reward_id, round_ranking_reward_id,
                  round_winner_reward_id, block_table_id, time_bonus, inferiority_bonus, servant_effect_id, magic_bonus,
                  booster_liimt, booster_bonus)
};

using TournamentMasterTable = MasterTable<TournamentMaster>;

/// The year's tournaments, in the order of their dates. A lookup gives null when there is no such row.
class TournamentMasterManager final : public MasterManager<TournamentMasterManager, TournamentMasterTable> {
public:
    const TournamentMaster* GetById(int tournamentId) const { return Find(&TournamentMaster::id, tournamentId); }
    const TournamentMaster* GetAvailableMaster(int beforeMinuts = 0) const {
        return Find([=](const TournamentMaster& row) { return DateUtil::IsAvailableDate(row, beforeMinuts); });
    }
    /// The one that ended last this year.
    const TournamentMaster* GetLastMaster() const;
    /// The first that is yet to open, this year or next.
    const TournamentMaster* GetNextMaster() const;
};

/// One of a tournament's eight teams, which has the face and the name of the servant who leads it.
struct TournamentBlockMaster {
    int id = 0;
    int servant_id = 0;
    /// Its place in the bracket, from 1.
    int block_id = 0;
    RECORD_FIELDS(id, servant_id, block_id)
};

using TournamentBlockMasterTable = MasterTable<TournamentBlockMaster>;

/// The draws of the tournaments: the rows that share an id fill one bracket.
class TournamentBlockMasterManager final
    : public MasterManager<TournamentBlockMasterManager, TournamentBlockMasterTable> {
public:
    using Block = TournamentBlockMaster;

    std::vector<const Block*> GetListById(int id) const { return Where(&Block::id, id); }
    /// These two give the default row for a block that is not there.
    const Block& Get(int id, int blockId) const { return FindOrDefault(&Block::id, id, &Block::block_id, blockId); }
    const Block& GetByTournament(int tournamentId, int blockId) const {
        const TournamentMaster* tournament = TournamentMasterManager::Instance().GetById(tournamentId);
        return tournament ? Get(tournament->block_table_id, blockId) : Default();
    }
};
