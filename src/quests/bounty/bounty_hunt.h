#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quests/bounty/bounty_save.h"

struct BattleMode;
struct BossMaster;
struct EffectData;
struct ScoreRewardTableMaster;
struct Stamina;

/// A wanted enemy joined with its rows, ready to be shown or fought.
struct BountyUserMasterData {
    const BountyMaster& Event() const { return BountyMasterManager::Instance().Get(userData.bounty_id); }
    /// Whom it looks like, unless it looks like a servant.
    const BossMaster& Boss() const;
    std::vector<EffectData> Effects() const;
    /// That much HP on a bar, in whole thousandths.
    float HpShare(const BigInt& hp) const;
    /// Its rewards as the rows of a bundle.
    std::vector<ResourceTableMaster> Rewards() const;

    UserBountyData userData;
    /// Both are at least 1.
    BigInt maxHp;
    BigInt currentHp;
    int score = 0;
    /// With its level, which in battle goes on a second line.
    std::string name;
    std::string name_for_battle_display;
    const BountyEnemyMaster* enemyMaster = nullptr;
    const BountyRankMaster* rankMaster = nullptr;
};

/// The numbers that tune a bounty event, as the constant table gives them. Each starts at its usual value, which also
/// stands for a constant that the table lacks.
struct BountyTunables {
    static BountyTunables Read();

    int MAX_LIFE = 3;
    /// The crystals for the first stamina bought; each purchase doubles it.
    int LIFE_RECOVER_CRYSTAL_COST_BASE = 1;
    /// The minutes for which a wanted enemy stays listed.
    int BOUNTY_LIMIT_MIN = 30;
    /// The list is topped up to this many.
    int MAX_ACTIVE_BOUNTY_DATA_NUM = 3;
    /// A battle's seconds, before any bonus.
    int DEFAULT_BATTLE_SEC = 30;
    /// How many ranks a wanted enemy may stand above or below the player.
    int RANK_RANDOM_OFFSET = 10;
    /// The best stage that opens the bounties.
    int availableBountyProgress = 0;
};

/// The rules of a bounty event, which need no scene: who is wanted, and what a battle against them changes.
/// See docs/bounties.md.
class BountyHunt : public BountySave {
public:
    static constexpr const char* LIFE_TYPE = "BOUNTY";

    static bool IsBountyAvailable();

    static Stamina GetStamina();
    static int GetLfeRecoverInterval();
    static void UseLife(int useNum);
    static double GetLifeRecoverRemainSec();
    static int GetLifeRecoverCost();
    static double GetRemainSec(DateTime timeLimitDateTime);

    /// Replaces the expired and tops the list up, or empties it when the event is not open.
    static void UpdateCurrentBountyDataList(const BountyMaster& event);
    static void UpdateCurrentBountyDataList(int bountyId);
    static std::vector<BountyUserMasterData> GetUserMasterDataList();
    static BountyUserMasterData GetUserMasterDataFromUserData(const UserBountyData& userData);
    /// Draws one for the player's rank. It expires a whole number of lifetimes after that date.
    static UserBountyData GetNewUserBountyData(const BountyMaster& event, DateTime beforeDataEndDate);
    static int GetPassedHourFromEventStart(const BountyMaster& event);

    /// Nothing outside a bounty battle, or when its enemy is no longer listed.
    static std::optional<BountyUserMasterData> GetCurrentBattleUserMasterData();
    static std::optional<BattleMode> CurrentBattleMode();
    static int GetBattleSec();
    /// The next battle scene is the default dungeon's, with the bounty menu open.
    static void SetBountyBattleEndState();

    /// Takes it off the list, and pays its rewards, its points and any ranks.
    static void RecordWin(const BountyUserMasterData& enemy, float defeatSec);
    /// Keeps its wounds for the next try. Returns the damage of this one.
    static BigInt RecordLoss(const BountyUserMasterData& enemy, const BigInt& remainHp, int battleSec);

    /// Pays the rewards that the team has newly reached, and returns their rows. With `clearAfterReceived`, a player to
    /// whom nothing more is due has their defeats and paid rewards forgotten.
    static std::vector<const ScoreRewardTableMaster*> PayTeamScoreRewards(const BountyMaster& event, int teamScore,
                                                                          bool clearAfterReceived);
};
