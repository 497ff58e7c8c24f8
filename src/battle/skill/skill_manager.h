#pragma once

#include <vector>

#include "battle/skill/skill_data.h"
#include "engine/core/big_int.h"
#include "engine/scene/singleton_component.h"

class SkillButton;

/// The skills of the current dungeon's run: which are held, which are on offer and what they cost. All of that lives
/// in the save; the manager passes changes on to the buttons, where the scene has any. It spends nothing itself.
class SkillManager final : public SingletonComponent<SkillManager> {
public:
    static constexpr int MAX_FRAME_NUM = 6;

    /// The filled frames, and then an empty one while there is room.
    static std::vector<SkillData> GetShowSkillDataList();
    static SkillData GetSkillDataFromFrameId(int frameId);
    static bool IsSkillMaxLv(const SkillData& skill);

    /// The coins for the next level of the run's n-th skill.
    static BigInt GetLvUpCost(int skillNo, int lv);
    static BigInt GetAddNewSkillCost();
    static BigInt GetResetSkillCost(int skillNo);
    /// In crystals.
    static int GetSkillReselectPrice();

    /// The offer. It stays the same until a skill is learned or a reselect is paid.
    static std::vector<SkillData> GetSelectSkillDataList();
    /// Whatever chance could offer.
    static std::vector<SkillData> GetAllSkillRandomCandidateList();
    static void ReselectSkill();

    void AddNewSkill(int skillId, int frameId);
    /// A step past the skill's highest level is refused.
    void ExecLvUp(int frameId, int amount);
    static void ResetSkill(int frameId);
    /// A dungeon id of 0 is the current dungeon.
    void ResetAllSkillStatus(int dungeonId);
    static void InitSkillSaveDataList(int dungeonId);
    void DebugResetAllSkill();

    /// The buttons come in the order of their frames.
    void AddSkillButton(SkillButton& button);
    void UpdateSkillButtonData();
    void RecoverAllSkillChargeSec();
    /// The longest wait among the buttons.
    double GetAllSkillChargeRemainSec() const;
    static void ShowSkillCutin(const SkillMaster& skill);

private:
    std::vector<Handle<SkillButton>> skillButtonList;
};
