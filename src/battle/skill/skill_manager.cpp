/*
 * Keeps a run's skills in the save as a list of slots, beside a random seed, the last skill number
 * and a count of reselects, with keys made per dungeon. A change loads the list, edits the copy
 * and stores it; buttons are refreshed from the save afterwards. The offer itself is not saved but
 * worked out anew from the seed, the held skills and the master's pool, so repeated calls agree as
 * long as these stay the same.
 */
#include "battle/skill/skill_manager.h"

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/skill/skill_button.h"
#include "battle/skill/skill_cutin.h"
#include "battle/skill/skill_master.h"
#include "battle/skill/skill_random_master.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "foundation/device/battery_mode.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/numbers/big_integer_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

using Pool = SkillRandomMasterManager::Pool;

constexpr std::string_view slotsKey = "SKILL_SAVE_DATA_LIST_SAVE_KEY";
constexpr std::string_view seedKey = "SKILL_RANDOM_SEED_SAVE_KEY";
constexpr std::string_view maxSkillNoKey = "MAX_SKILL_NO_SAVE_KEY";
constexpr std::string_view reselectCountKey = "SKILL_RESELECT_COUNT_SAVE_KEY";

// A price is costBase ^ (points / 10 + 1). Points come from the level, and from how late the skill was learned.
struct CostCurve {
    float init;
    float power;
};
// At level 0 the second skill gets 2^1.5 * 40 = 113 points and the third 208. The fourth moves to
// the late curve and gets 4^2.47 * 14 = 430, where this one would give 320.
constexpr CostCurve earlyCurve{40, 1.5f};
constexpr CostCurve lateCurve{14, 2.47f};
constexpr int lastEarlySkillNo = 3;
constexpr float pointsPerLv = 100;
constexpr float costBase = 1.5f;
constexpr int pointsBeyondFloat = 500;
constexpr int firstSkillFactor = 10;
constexpr int resetPriceLv = 10;

std::string Key(std::string_view prefix, int dungeonId = 0) {
    return GlobalSaveDataManager::DungeonKey(prefix, dungeonId);
}

std::vector<SkillSaveData> Slots() {
    // Hands out a copy, so edits are lost unless SaveSlots follows. Without a saved list there are
    // no slots.
    const auto saved = SaveWrapper::GetClass<SkillSaveDataList>(Key(slotsKey));
    return saved ? saved->list : std::vector<SkillSaveData>();
}

void SaveSlots(std::vector<SkillSaveData> slots, int dungeonId = 0) {
    SaveWrapper::SetClass(Key(slotsKey, dungeonId), SkillSaveDataList{std::move(slots)});
}

// The result points into the caller's vector, and is invalid once that vector grows or goes away.
SkillSaveData* FindFrame(std::vector<SkillSaveData>& slots, int frameId) {
    const auto found = std::ranges::find(slots, frameId, &SkillSaveData::skillFrameId);
    return found == slots.end() ? nullptr : &*found;
}

// Counts the skills learned, not the slots held: after three skills the next is number 4, even if
// one of them has been reset.
int NextSkillNo() {
    return SaveWrapper::GetInt(Key(maxSkillNoKey)) + 1;
}

void UpdateRandomSeed(int dungeonId = 0) {
    // The game time in tenths of a second: 12.34 s gives 123.
    SaveWrapper::SetInt(Key(seedKey, dungeonId), SaturateToInt(Time::Game() / 0.1s));
}

int RandomSeed() {
    // A seed is made and saved on first use, so that later calls return the same one.
    if (!SaveWrapper::HasKey(Key(seedKey))) UpdateRandomSeed();
    return SaveWrapper::GetInt(Key(seedKey));
}

/// The rows that a lookup of the pool gives for the next skill, without those already held.
Pool Unheld(Pool (SkillRandomMasterManager::*lookup)(int, int, int) const) {
    const int groupId = DungeonManager::Instance().GetCurrentDungeonMaster().skill_random_group_id;
    // The lookup is passed in as a member pointer so that forced and random rows go through the
    // same filter.
    Pool rows = (SkillRandomMasterManager::Instance().*lookup)(groupId, GlobalSaveDataManager::GetPrestageCount(),
                                                               NextSkillNo());
    for (const SkillSaveData& slot : Slots()) {
        std::erase_if(rows, [&](const SkillRandomMaster* row) { return row->skill_id == slot.skillId; });
    }
    return rows;
}

/// It draws from a generator of its own: reseeding the game's would make every later draw repeat.
Pool::const_iterator PickByWeight(const Pool& rows, int seed) {
    int total = 0;
    for (const SkillRandomMaster* row : rows) total += row->weight;
    int rest = Random(static_cast<std::uint64_t>(seed)).Range(0, total);
    // Subtracts the weights in row order until the rest falls below 0. With weights 5, 3 and 2 and
    // a rest of 6, the first row leaves 1 and the second -2, so the second is picked. If no row
    // gets there, as when all weights are 0, the first one is taken. The rows must not be empty,
    // since the caller reads through the result.
    const auto picked = std::ranges::find_if(rows, [&](const auto* row) { return (rest -= row->weight) < 0; });
    return picked == rows.end() ? rows.begin() : picked;
}

std::vector<SkillData> AsOffered(const Pool& rows) {
    std::vector<SkillData> skills;
    for (const SkillRandomMaster* row : rows) skills.push_back(SkillData::Offered(row->skill_id));
    return skills;
}

float Power(float base, float exponent) {
    // Calculates in double and rounds to a float once, at the end.
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

} // namespace

std::vector<SkillData> SkillManager::GetShowSkillDataList() {
    std::vector<SkillData> skills;
    for (const SkillSaveData& slot : Slots()) skills.push_back(SkillData::Held(slot));
    const int count = static_cast<int>(skills.size());
    // The next frame id is the count plus 1, so two slots are followed by frame 3. This relies on
    // frames being filled without gaps. A slot that was reset still counts.
    if (count < MAX_FRAME_NUM) skills.push_back(SkillData::Held({.skillFrameId = count + 1}));
    return skills;
}

SkillData SkillManager::GetSkillDataFromFrameId(int frameId) {
    std::vector<SkillSaveData> slots = Slots();
    const SkillSaveData* slot = FindFrame(slots, frameId);
    return slot ? SkillData::Held(*slot) : SkillData();
}

bool SkillManager::IsSkillMaxLv(const SkillData& skill) {
    return skill.HasSkill() && skill.saveData.lv >= skill.masterData->max_lv;
}

BigInt SkillManager::GetLvUpCost(int skillNo, int lv) {
    const CostCurve curve = skillNo <= lastEarlySkillNo ? earlyCurve : lateCurve;
    // The first skill at level 1 has 100 + 40 = 140 points, which makes the exponent 15 and the
    // price 1.5^15 = 437.9, rounded to 438.
    const int points =
        RoundToInt(static_cast<float>(lv) * pointsPerLv + Power(static_cast<float>(skillNo), curve.power) * curve.init);
    const float exponent = static_cast<float>(points) / 10 + 1;
    // From level 5 on every price comes from here, as the level alone gives 500 points. For the
    // second skill it starts at level 4, with 400 + 113.
    if (points >= pointsBeyondFloat) return BigIntegerHelper::PowFloatFloat(costBase, exponent);
    // By way of its text, which keeps a float's seven digits and no noise beyond them.
    return BigInt::Parse(FixedText(std::nearbyint(Power(costBase, exponent)), 0)).value_or(0);
}

BigInt SkillManager::GetAddNewSkillCost() {
    const int skillNo = NextSkillNo();
    // The first skill has 40 points, and 1.5^5 = 7.6 is rounded to 8 before the factor makes it
    // 80.
    return GetLvUpCost(skillNo, 0) * (skillNo == 1 ? firstSkillFactor : 1);
}

BigInt SkillManager::GetResetSkillCost(int skillNo) {
    // Always priced as if at level 10, whatever level the skill has reached.
    return GetLvUpCost(skillNo, resetPriceLv);
}

int SkillManager::GetSkillReselectPrice() {
    const int base = ConstMasterManager::Instance().GetInt("SKILL_RESELECT_BASE_CRYSTAL", 0);
    // Doubles with each reselect since a skill was last learned: a base of 50 gives 50, 100, 200.
    // The result is capped at what an int holds.
    return SaturateToInt(std::ldexp(base, SaveWrapper::GetInt(Key(reselectCountKey))));
}

std::vector<SkillData> SkillManager::GetSelectSkillDataList() {
    const auto choices =
        static_cast<std::size_t>(std::max(0, StatusManager::Instance().GetStatus().skillSelectChoiceNum));
    Pool offer = Unheld(&SkillRandomMasterManager::GetForceList);
    // Only ever shortens the list. Forced rows beyond the number of choices are dropped, and then
    // nothing is drawn by chance.
    offer.resize(std::min(offer.size(), choices));
    Pool rest = Unheld(&SkillRandomMasterManager::GetRandomList);
    while (offer.size() < choices && !rest.empty()) {
        // Every draw uses the same seed, and the results differ because the picked row leaves the
        // list. That makes the whole offer repeatable. It comes out shorter than asked when the
        // pool runs dry.
        const auto picked = PickByWeight(rest, RandomSeed());
        offer.push_back(*picked);
        rest.erase(picked);
    }
    return AsOffered(offer);
}

std::vector<SkillData> SkillManager::GetAllSkillRandomCandidateList() {
    return AsOffered(Unheld(&SkillRandomMasterManager::GetRandomList));
}

void SkillManager::ReselectSkill() {
    SaveWrapper::IncrementInt(Key(reselectCountKey));
    UpdateRandomSeed();
}

void SkillManager::AddNewSkill(int skillId, int frameId) {
    // Takes its number before the counter is raised below; later it would be one too high.
    const SkillSaveData learned{.skillFrameId = frameId, .skillNo = NextSkillNo(), .skillId = skillId, .lv = 1};
    std::vector<SkillSaveData> slots = Slots();
    // A frame that is already listed is overwritten in place, and any other is appended.
    SkillSaveData* slot = FindFrame(slots, frameId);
    (slot ? *slot : slots.emplace_back()) = learned;
    SaveSlots(std::move(slots));

    // The next offer starts from a new seed and, with the count back at 0, from the base price.
    UpdateRandomSeed();
    SaveWrapper::SetInt(Key(maxSkillNoKey), learned.skillNo);
    SaveWrapper::SetInt(Key(reselectCountKey), 0);
    UpdateSkillButtonData();
}

void SkillManager::ExecLvUp(int frameId, int amount) {
    std::vector<SkillSaveData> slots = Slots();
    SkillSaveData* slot = FindFrame(slots, frameId);
    // All or nothing: at level 8 of 10, an amount of 3 leaves the skill at 8 and does not stop at
    // 10.
    if (slot && slot->lv + amount <= SkillMasterManager::Instance().Get(slot->skillId).max_lv) slot->lv += amount;
    SaveSlots(std::move(slots));
    UpdateSkillButtonData();
}

void SkillManager::ResetSkill(int frameId) {
    std::vector<SkillSaveData> slots = Slots();
    // Empties the slot but leaves it in the list, so the frame keeps its place. The button keeps
    // its skill until UpdateSkillButtonData next runs.
    if (SkillSaveData* slot = FindFrame(slots, frameId)) *slot = {.skillFrameId = frameId};
    SaveSlots(std::move(slots));
}

void SkillManager::ResetAllSkillStatus(int dungeonId) {
    InitSkillSaveDataList(dungeonId);
    SaveWrapper::SetInt(Key(maxSkillNoKey, dungeonId), 0);
    SaveWrapper::SetInt(Key(reselectCountKey, dungeonId), 0);
    // The buttons are emptied one by one here, because UpdateSkillButtonData goes through the
    // saved slots and would now find none.
    for (const Handle<SkillButton>& button : skillButtonList) button->Reset(dungeonId);
    UpdateRandomSeed(dungeonId);
}

void SkillManager::InitSkillSaveDataList(int dungeonId) {
    SaveSlots({}, dungeonId);
}

void SkillManager::DebugResetAllSkill() {
    if (Define::DEBUG_MODE()) ResetAllSkillStatus(0);
}

void SkillManager::AddSkillButton(SkillButton& button) {
    skillButtonList.emplace_back(button);
}

void SkillManager::UpdateSkillButtonData() {
    for (const SkillSaveData& slot : Slots()) {
        // Passes over a slot that has no button, as when no skill bar has registered any. Frame
        // ids start at 1 and the list at 0.
        if (slot.skillFrameId < 1 || slot.skillFrameId > std::ssize(skillButtonList)) continue;
        SkillButton& button = *skillButtonList[static_cast<std::size_t>(slot.skillFrameId - 1)];
        if (slot.skillId != 0) {
            button.SetSkillData(SkillData::Held(slot));
        } else {
            button.Reset(0);
        }
    }
}

void SkillManager::RecoverAllSkillChargeSec() {
    for (const Handle<SkillButton>& button : skillButtonList) button->RecoverChargeSec();
}

double SkillManager::GetAllSkillChargeRemainSec() const {
    double longest = 0;
    for (const Handle<SkillButton>& button : skillButtonList) {
        longest = std::max(longest, button->GetSkillChargeRemainSec());
    }
    return longest;
}

void SkillManager::ShowSkillCutin(const SkillMaster& skill) {
    // Low battery mode and a skill without a figure leave out the voice as well as the picture.
    if (BatteryMode::IsLow() || skill.cutin_figure.empty()) return;
    AudioManager::Instance().PlayVoice(skill.voice);
    Spawn<SkillCutin>(skill);
}
