#pragma once

#include <vector>

#include "battle/status/effect_data.h"
#include "collection/artifact/artifact_master.h"
#include "collection/detail/saved_levels.h"

/// An artifact at one level. It is built on demand and never saved.
struct UserArtifactData {
    const ArtifactCostTableMaster& NextStep() const;
    /// Below its highest level, and the next step can be paid.
    bool IsCanLvUp() const;

    /// Never null in a record that was built.
    const ArtifactMaster* masterData = nullptr;
    /// 0 when the artifact is not owned.
    int lv = 0;
    /// In force while it is equipped.
    std::vector<EffectData> effectDataList;
    /// In force while it is owned.
    std::vector<EffectData> passiveEffectDataList;
};

/// The artifacts that the player owns, at most one of each, and how they grow. It works in any scene.
class ArtifactRoster {
public:
    /// In table order.
    static std::vector<int> GetOwnedArtifactIds();
    static int GetUserArtifactDataCount() { return static_cast<int>(GetOwnedArtifactIds().size()); }

    static int GetArtifactLv(int artifactId) { return levels.Get(artifactId); }
    static void SetArtifactLv(int artifactId, int newLv) { levels.Set(artifactId, newLv); }
    static bool IsHaveArtifact(int artifactId) { return GetArtifactLv(artifactId) != 0; }
    static bool IsMaxLv(int artifactId);

    static UserArtifactData GetUserArtifactDataFromLv(int artifactId, int lv);
    /// At the saved level, or at level 1 for its default status.
    static UserArtifactData GetUserArtifactData(int artifactId, bool isDefaultStatus = false);
    /// Those that are owned, in display order.
    static std::vector<UserArtifactData> GetAllUserArtifactDataList();

    /// Adds the artifact, or pays for a duplicate when it is owned already.
    static void GrantArtifact(int artifactId);
    /// Does nothing to one that is owned.
    static void AddArtifact(int artifactId);
    /// Returns the god balls that a duplicate pays. A dry run pays nothing.
    static int AddArtifactAndReturnDuplicateRewardNum(int artifactId, bool isDryRun = false);

    /// Each is false, with nothing changed, when it is refused.
    static bool ExecLvUp(int artifactId, int upNum = 1);
    static bool UseLvUpCost(int artifactId);
    static int GetLvUpBonusAddSuccessPer(int artifactId) { return levels.GetBonus(artifactId); }
    static void AddLvUpBonusAddSuccessPer(int artifactId, int extraValue) { levels.AddBonus(artifactId, extraValue); }
    static void ResetLvUpBonusAddSuccessPer(int artifactId) { levels.ResetBonus(artifactId); }
    static int GetArtifactLvUpCount() { return levels.GetLvUpCount(); }
    static void AddArtifactLvUpCount(int addCount) { levels.AddLvUpCount(addCount); }

    // These do nothing outside the debug mode.
    static void DebugAddAllArtifact();
    static void DebugRemoveAllArtifact();
    static void DebugAllArtifactLevelMax();
    static void DebugAddArtifact(int artifactId);
    static void DebugAddLvUpCount(int addCount);

protected:
    ArtifactRoster() = default;

private:
    static constexpr SavedLevels levels{{.lv = "ARTIFACT_LV_SAVE_KEY_",
                                         .lvUpBonusAddSuccessPer = "ARTIFACT_LVUP_BONUS_ADD_SUCCESS_PER_SAVE_KEY",
                                         .lvUpCount = "ARTIFACT_LV_UP_COUNT_SAVE_KEY"},
                                        GetOwnedArtifactIds};
};
