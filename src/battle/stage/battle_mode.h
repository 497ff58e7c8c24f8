#pragma once

#include <string>

#include "engine/core/big_int.h"

/// What the battle scene is fighting, read once as it opens.
struct BattleMode {
    enum class Kind { Dungeon, Quest, HardQuest, Bounty, Tournament };

    /// The opponent of a bounty or tournament battle. A tournament gives only the name and the servant.
    struct Rival {
        std::string name;
        /// It looks like this servant; when 0, like the default dungeon's boss of `bossStage`.
        int servantId = 0;
        int bossStage = 0;
        BigInt maxHp;
        BigInt currentHp;
        std::string bgm;
    };

    Kind kind = Kind::Dungeon;
    /// The length of a hard quest's climb or of a bounty battle, bonuses included.
    int seconds = 0;
    Rival rival;

    bool IsDungeon() const { return kind == Kind::Dungeon; }
    /// Normal or hard.
    bool IsQuest() const { return kind == Kind::Quest || kind == Kind::HardQuest; }
    bool IsHardQuest() const { return kind == Kind::HardQuest; }
    bool IsBounty() const { return kind == Kind::Bounty; }
    bool IsTournament() const { return kind == Kind::Tournament; }
};

/// The battle's one line to the owners of quests, bounties and tournaments: it asks them what is being fought, and
/// tells them how that ended. After a report the owner takes over and leaves the scene. Tests provide their own.
class BattleHost {
public:
    virtual ~BattleHost() = default;
    static BattleHost& Instance();

    virtual BattleMode CurrentMode() const;

    virtual void OnQuestClear();
    virtual void OnQuestFailure();
    virtual void OnBountyBattleWon(float secondsTaken);
    virtual void OnBountyBattleLose(const BigInt& remainingHp, int battleSeconds);
    virtual void OnTournamentBattleFinished();
};
