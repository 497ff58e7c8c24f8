#pragma once

#include <vector>

#include "collection/servant/user_servant_data.h"

/// The servants that the player owns, and how they grow. It needs only the save and the tables, so it works in any
/// scene. A servant is owned when its level is above 0.
class ServantRoster {
public:
    // What is saved of one servant.

    static int GetServantLv(int servantId);
    static void SetServantLv(int servantId, int newLv);
    static bool IsHaveServant(int servantId) { return GetServantLv(servantId) != 0; }
    /// The copies received after the first.
    static int GetServantDuplicationCount(int servantId);
    static void SetServantDuplicationCount(int servantId, int duplicationCount);
    static int GetServantLimitBreakCount(int servantId);
    /// The percent that failed level-ups add to the next attempt.
    static int GetLvUpBonusAddSuccessPer(int servantId);
    /// After a failure: adds the percent that was bought for it, and 5 more.
    static void AddLvUpBonusAddSuccessPer(int servantId, int extraValue);
    static void ResetLvUpBonusAddSuccessPer(int servantId);

    // Records.

    static UserServantData GetUserServantDataFromLv(int servantId, int lv, int limitBreakCount, int duplicationCount);
    static UserServantData GetUserServantData(int servantId, int duplicationCount);
    /// The servant as it is owned now.
    static UserServantData GetUserServant(int servantId);
    static UserServantData GetUserServantDataWithCurrentDuplicationCount(int id) { return GetUserServant(id); }
    static int GetServantMaxLv(const ServantMaster& master, int limitBreakCount);
    static float GetServantAttack(const ServantMaster& master, int lv, int duplicationCount);

    // Granting.

    /// Adds the servant, or counts and pays a duplicate when it is owned already.
    static void GrantServant(int servantId);
    /// Does nothing to one that is owned.
    static void AddServant(int servantId);
    /// Returns the god balls that a duplicate pays. `addCount` says which copy of a batch it is, from 1. A dry run
    /// saves and pays nothing.
    static int AddServantAndReturnDuplicateRewardNum(int servantId, int addCount = 1, bool isDryRun = false);

    // Counts.

    /// In table order.
    static std::vector<int> GetOwnedServantIds();
    static int GetUserServantDataCount() { return static_cast<int>(GetOwnedServantIds().size()); }
    /// Only those that the collection book lists.
    static int GetServantHaveNum();
    static int GetServantLvUpCount();
    static void AddServantLvUpCount(int addCount);

    // Growth.

    /// Below its highest level, and the next step can be paid.
    static bool IsCanLvUp(const UserServantData& servant);
    /// Both pay for one step, whatever `upNum` is. False, with nothing changed, unless `IsCanLvUp`.
    static bool ExecLvUp(int servantId, int upNum = 1);
    static bool UseLvUpCost(int servantId, int upNum = 1);

    // For developers. All but the last do nothing outside the debug mode.

    static void DebugAddAllServant();
    static void DebugAllServantLevelMax();
    static void DebugRemoveAllServant();
    static void DebugAddServant(int servantId);
    static void DebugAddLvUpCount(int addCount);
    static void DebugModifyServantDuplicationCount(int modifiedValue);

protected:
    ServantRoster() = default;
};
