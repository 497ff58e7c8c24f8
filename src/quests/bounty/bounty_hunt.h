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

/// The rules of a bounty event, which need no scene: who is wanted, and what a battle against them changes.
/// See docs/bounties.md.
class BountyHunt : public BountySave {
public:
    static constexpr const char* LIFE_TYPE = "BOUNTY";

    static int AvailableBountyProgress();
    static bool IsBountyAvailable();

    static Stamina GetStamina();
    static int GetLfeRecoverInterval();
    static void UseLife(int useNum);
    static double GetLifeRecoverRemainSec();
    static int GetLifeRecoverCost();
    static double GetRemainSec(DateTime timeLimit);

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
